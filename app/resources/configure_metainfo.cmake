# Writes the metainfo from its template, naming the home page only when one is given.
#   METAINFO_IN, METAINFO_OUT, HOMEPAGE (may be empty); included, or run with cmake -D... -P
if(HOMEPAGE)
  string(REPLACE "&" "&amp;" url "${HOMEPAGE}")
  string(REPLACE "<" "&lt;" url "${url}")
  set(HOMEPAGE_ELEMENT "  <url type=\"homepage\">${url}</url>\n")
else()
  set(HOMEPAGE_ELEMENT "")
endif()
configure_file(${METAINFO_IN} ${METAINFO_OUT} @ONLY)
