/*
 * Builds a window out of a component stream: the root record configures the form, then each child
 * record becomes a control that is created, inserted, named, bound to its field and given its
 * properties. Names are resolved through the form class's tables, with a short fixed list of
 * control classes as fallback. Events are bound to methods of the form, whichever control raises
 * them. A name that cannot be resolved throws, and nothing done up to then is undone here, so the
 * form can be left partly built.
 */
#include "platform/widgets/form_reader.h"

#include <array>

#include "errors/exceptions.h"
#include "platform/os/resources.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/memo.h"

namespace {

// The control classes a description may name besides those of the window's own fields.
const TControlClass* FindRegisteredClass(std::string_view name) {
  static const std::array<const TControlClass*, 3> kClasses = {&TButton::Class, &TMemo::Class,
                                                               &TImage::Class};
  for (const TControlClass* c : kClasses)
    if (SameName(c->name, name)) return c;
  return nullptr;
}

// The fields come first, so a class that only a field of this window uses is found without being
// registered.
const TControlClass* FindClass(const TFormClass& type, std::string_view name) {
  for (const TFieldEntry& f : type.fields)
    if (SameName(f.type->name, name)) return f.type;
  return FindRegisteredClass(name);
}

const TFieldEntry* FindField(const TFormClass& type, std::string_view name) {
  for (const TFieldEntry& f : type.fields)
    if (SameName(f.name, name)) return &f;
  return nullptr;
}

TNotifyEntry FindMethod(const TFormClass& type, std::string_view name) {
  for (const TMethodEntry& m : type.methods)
    if (SameName(m.name, name)) return m.entry;
  return nullptr;
}

// The length test leaves a name that is just "On" to the ordinary properties; "OnClick", with
// seven characters, passes.
bool IsEvent(const StreamProperty& p) {
  return p.name.size() > 2 && SameName(p.name.substr(0, 2), "On");
}

void SetProperties(TForm& form, const TFormClass& type, TControl& control,
                   const std::vector<StreamProperty>& properties) {
  for (const StreamProperty& p : properties) {
    if (!IsEvent(p)) {
      control.SetProperty(p);
      continue;
    }
    // An event's value must be an identifier; a text value is refused even when it spells a
    // method's name.
    if (p.value.type != StreamValue::Type::Ident)
      throw Exception("Invalid property value: " + p.name + " of " + control.Name() +
                      " takes a method name");
    const TNotifyEntry entry = FindMethod(type, p.value.text);
    if (entry == nullptr)
      throw Exception("Method not found: " + p.value.text + " (" + control.Name() + "." + p.name +
                      ") is not a method of " + std::string(type.name));
    control.SetEvent(p.name, TNotifyEvent{&form, entry});
  }
}

}  // namespace

void ApplyFormDescription(TForm& form, const TFormClass& type, std::span<const uint8_t> stream) {
  const StreamComponent root = DecodeComponentStream(stream);
  if (!SameName(root.className, type.name))
    throw Exception("Invalid stream format: the description is of " + root.className + ", not " +
                    std::string(type.name));
  form.SetName(root.name);
  SetProperties(form, type, form, root.properties);
  for (const StreamComponent& record : root.children) {
    const TControlClass* cls = FindClass(type, record.className);
    if (cls == nullptr) throw Exception("Class not found: " + record.className);
    TControl& control = cls->create(form);
    form.InsertControl(control);
    control.SetName(record.name);
    // A record that matches no field still becomes a control of the window, just one that no field
    // refers to.
    if (const TFieldEntry* field = FindField(type, record.name)) {
      // Class tables are compared by address, and before bind, which casts the control to the
      // field's class.
      if (field->type != cls)
        throw Exception("Invalid type cast: field " + std::string(field->name) + " is a " +
                        std::string(field->type->name) + ", not a " + record.className);
      field->bind(form, control);
    }
    SetProperties(form, type, control, record.properties);
    if (!record.children.empty())
      throw Exception("Invalid stream format: " + record.name + " cannot hold controls");
  }
  // Comes last because the sort needs every control inserted and its properties applied.
  form.ApplyTabOrder();
}

void ReadFormDescription(TForm& form, const TFormClass& type) {
  const std::optional<std::vector<uint8_t>> stream = ReadResource("RCDATA", type.name);
  if (!stream) throw Exception("Resource not found: " + std::string(type.name));
  ApplyFormDescription(form, type, *stream);
}
