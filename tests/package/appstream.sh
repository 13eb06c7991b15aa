# AppStream's validator as the package's tests call it:
#   appstream_validate METAINFO [HOMEPAGE]
# AppStream 1.0 (Debian 13) warns of a metainfo without a home page, which 0.16 (Debian 12) does
# not check (nor know the warning's tag); the project has none, so without HOMEPAGE that warning
# alone is lowered to a note.
appstream_warns_of_no_homepage() {
  [[ $(appstreamcli --version) =~ version:\ ([0-9]+)\. ]] && ((BASH_REMATCH[1] >= 1))
}
appstream_validate() {
  local options=(--no-net --pedantic)
  [[ -z ${2:-} ]] && appstream_warns_of_no_homepage && options+=(--override=url-homepage-missing=info)
  appstreamcli validate "${options[@]}" "$1" 2>&1
}
# lintian's options for a package without a home page: lintian's check of the metainfo reports
# only that AppStream failed it, so with AppStream 1.0 that check is left out, and the tests
# validate the metainfo themselves (appstream_validate). Debian 12's lintian has no such check.
lintian_options_without_homepage() {
  appstream_warns_of_no_homepage && echo --suppress-tags=appstream-metadata-validation-failed
  return 0
}
