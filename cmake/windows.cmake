# The Windows build, on the Windows API alone: the program above the platform layer as it is, the
# widget layer's win32/ side, the operating-system layer's win32/ side, and the executable's
# resources; chart.exe, a GUI-subsystem program.
enable_language(RC)
# The system's wide calls throughout; windows.h without its rarely used parts and its min and max.
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)

# The window description and the icon are made by the build's own programs, which run on the
# machine that builds: they come from a build for it (scripts/build-windows makes one).
set(CHART_HOST_TOOLS "" CACHE PATH "Build folder of this project for the building machine")
if(NOT CHART_HOST_TOOLS)
  message(FATAL_ERROR "CHART_HOST_TOOLS must name a build folder for this machine (with formc, make_icon and set_description)")
endif()
set(FORMC ${CHART_HOST_TOOLS}/tools/formc)
set(MAKE_ICON ${CHART_HOST_TOOLS}/tools/make_icon)
set(SET_DESCRIPTION ${CHART_HOST_TOOLS}/tools/set_description)

add_subdirectory(errors)
add_subdirectory(platform/os)
add_subdirectory(textfile)
add_subdirectory(statistics)

# Written once for both systems: they need no window system.
add_library(chart_stream STATIC platform/stream/component_stream.cpp)
target_link_libraries(chart_stream PUBLIC chart_errors)
add_library(chart_form_text STATIC tools/form_text.cpp)
target_link_libraries(chart_form_text PUBLIC chart_stream)

set(RESOURCE_DIR ${PROJECT_BINARY_DIR}/resources)
set(FORM_STREAM ${RESOURCE_DIR}/TFORM1)
set(ICON_FILE ${RESOURCE_DIR}/icon/chart.ico)
set(MANIFEST_FILE ${PROJECT_SOURCE_DIR}/app/resources/chart.manifest)
add_custom_command(
  OUTPUT ${FORM_STREAM}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${RESOURCE_DIR}
  COMMAND ${FORMC} ${PROJECT_SOURCE_DIR}/mainwindow/form1.chartwin ${FORM_STREAM}
  DEPENDS ${FORMC} ${PROJECT_SOURCE_DIR}/mainwindow/form1.chartwin
  COMMENT "Compiling the window description")
add_custom_command(
  OUTPUT ${ICON_FILE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${RESOURCE_DIR}/icon
  COMMAND ${MAKE_ICON} ${RESOURCE_DIR}/icon
  DEPENDS ${MAKE_ICON}
  COMMENT "Drawing the program icon")

# The widget layer: what needs no window system written once, the rest on the Windows API.
add_library(chart_widgets STATIC
  platform/widgets/button.cpp
  platform/widgets/click_delivery.cpp
  platform/widgets/control.cpp
  platform/widgets/deferred_work.cpp
  platform/widgets/failure.cpp
  platform/widgets/form_reader.cpp
  platform/widgets/memo/accessible_text.cpp
  platform/widgets/memo/char_rules.cpp
  platform/widgets/memo/chunk_block.cpp
  platform/widgets/memo/commands.cpp
  platform/widgets/memo/document.cpp
  platform/widgets/memo/edit_history.cpp
  platform/widgets/memo/form_lines.cpp
  platform/widgets/memo/line_breaks.cpp
  platform/widgets/memo/line_edit.cpp
  platform/widgets/memo/menu_model.cpp
  platform/widgets/memo/pointer_selection.cpp
  platform/widgets/memo/row_view.cpp
  platform/widgets/memo/text_chunk.cpp
  platform/widgets/memo/text_out.cpp
  platform/widgets/memo/text_store.cpp
  platform/widgets/property_value.cpp
  platform/widgets/run_program.cpp
  platform/widgets/same_name.cpp
  platform/widgets/title.cpp
  platform/widgets/win32/accessible_object.cpp
  platform/widgets/win32/application.cpp
  platform/widgets/win32/button.cpp
  platform/widgets/win32/canvas.cpp
  platform/widgets/win32/control.cpp
  platform/widgets/win32/error_dialog.cpp
  platform/widgets/win32/form.cpp
  platform/widgets/win32/form_accessible.cpp
  platform/widgets/win32/image.cpp
  platform/widgets/win32/image_accessible.cpp
  platform/widgets/win32/memo/accessible.cpp
  platform/widgets/win32/memo/box_clipboard.cpp
  platform/widgets/win32/memo/caret_rows.cpp
  platform/widgets/win32/memo/clipboard.cpp
  platform/widgets/win32/memo/context_menu.cpp
  platform/widgets/win32/memo/input_method.cpp
  platform/widgets/win32/memo/drag_drop.cpp
  platform/widgets/win32/memo/keys.cpp
  platform/widgets/win32/memo/memo.cpp
  platform/widgets/win32/memo/paint.cpp
  platform/widgets/win32/memo/places.cpp
  platform/widgets/win32/memo/pointer.cpp
  platform/widgets/win32/memo/row_breaks.cpp
  platform/widgets/win32/memo/rows.cpp
  platform/widgets/win32/program_icon.cpp
  platform/widgets/win32/subclass.cpp
  platform/widgets/win32/taskbar_entry.cpp
  platform/widgets/win32/window_text.cpp
)
# Assistive tools reach the controls through the system's Active Accessibility (oleacc) and COM.
# Interface identifiers are the compiler's (__uuidof): oleacc's import library names IID_IAccessible
# too, as an entry of the DLL, which is no identifier.
# The text box draws its border with the visual style's parts (uxtheme) and places an input
# method's composition window and takes its result through imm32. The accessibility DLLs
# are linked as usual: loaded at their first call instead, the first request of a tool hung under
# Wine 10.
target_link_libraries(chart_widgets PUBLIC chart_stream chart_os chart_errors comctl32 gdi32
                      uxtheme oleacc ole32 oleaut32 imm32)

add_subdirectory(barchart)
add_library(chart_mainwindow STATIC mainwindow/form1.cpp mainwindow/form1_state.cpp)
target_link_libraries(chart_mainwindow PUBLIC chart_barchart chart_statistics chart_widgets)

# The program's resources, linked into every executable that reads them back.
set(WINDOWS_RC ${RESOURCE_DIR}/chart.rc)
configure_file(app/resources/chart.rc.in ${WINDOWS_RC} @ONLY)
add_custom_target(chart_resource_files DEPENDS ${FORM_STREAM} ${ICON_FILE})
add_library(chart_resources OBJECT ${WINDOWS_RC})
set_source_files_properties(${WINDOWS_RC} PROPERTIES
  OBJECT_DEPENDS "${FORM_STREAM};${ICON_FILE};${MANIFEST_FILE}")
add_dependencies(chart_resources chart_resource_files)

# One executable, GUI subsystem, no DLL beside it.
add_executable(chart WIN32 app/main.cpp)
target_link_libraries(chart PRIVATE chart_resources chart_mainwindow)
target_compile_definitions(chart PRIVATE CHART_APP_ID="net.chartapp.Chart")
set_target_properties(chart PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
# Sections at page boundaries in the file too, so that the loader maps the image instead of
# reading it: Wine read the 8 MB of debugging information at every start, a tenth of it.
target_link_options(chart PRIVATE -Wl,--file-alignment,0x1000)

# The installer for one user (packaging/windows/chart.nsi), beside chart.exe.
find_program(MAKENSIS makensis REQUIRED)
# It installs chart.exe without the debugging information, a tenth of its size.
set(INSTALLER ${PROJECT_BINARY_DIR}/chart-${PROJECT_VERSION}-setup.exe)
set(INSTALLER_SCRIPT ${PROJECT_SOURCE_DIR}/packaging/windows/chart.nsi)
set(INSTALLED_EXE ${PROJECT_BINARY_DIR}/installer/chart.exe)
add_custom_command(
  OUTPUT ${INSTALLED_EXE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/installer
  COMMAND ${CMAKE_STRIP} -o ${INSTALLED_EXE} $<TARGET_FILE:chart>
  DEPENDS chart
  COMMENT "Stripping chart.exe for the installer")
add_custom_command(
  OUTPUT ${INSTALLER}
  COMMAND ${MAKENSIS} -V2 -DVERSION=${PROJECT_VERSION} -DEXE=${INSTALLED_EXE} -DICON=${ICON_FILE}
          -DOUTFILE=${INSTALLER} -DSET_DESCRIPTION=${SET_DESCRIPTION} ${INSTALLER_SCRIPT}
  DEPENDS ${INSTALLED_EXE} ${INSTALLER_SCRIPT} ${ICON_FILE} ${SET_DESCRIPTION}
  COMMENT "Making the installer")
add_custom_target(chart_installer ALL DEPENDS ${INSTALLER})

if(CHART_BENCH)
  add_subdirectory(bench/windows)
endif()
if(CHART_TESTS)
  enable_testing()
  add_subdirectory(tests/windows)
endif()
