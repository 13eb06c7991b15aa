# AppStream's validator as the package's tests call it:
#   appstream_validate METAINFO [HOMEPAGE]
# AppStream 1.0 (Debian 13) warns of a metainfo without a home page, which 0.16 (Debian 12) does
# not check (nor know the warning's tag); the project has none, so without HOMEPAGE that warning
# alone is lowered to a note.
appstream_validate() {
  local options=(--no-net --pedantic)
  if [[ -z ${2:-} && $(appstreamcli --version) =~ version:\ ([0-9]+)\. ]] &&
    ((BASH_REMATCH[1] >= 1)); then
    options+=(--override=url-homepage-missing=info)
  fi
  appstreamcli validate "${options[@]}" "$1" 2>&1
}
