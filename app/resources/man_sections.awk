# Writes the manual page from its template, filling @EXIT_STATUS@ and @DIAGNOSTICS@ with the
# README's tables of exit codes and of lines on standard error, so that both say the same.
#   awk -f man_sections.awk README.md chart.1.in > chart.1

# Markdown inline text as roff: code in bold, backslashes and hyphens escaped.
function roff(text,    out, parts, n, i) {
  gsub(/\\/, "\\e", text)
  gsub(/-/, "\\-", text)
  n = split(text, parts, "`")
  out = ""
  for (i = 1; i <= n; i++) out = out (i % 2 == 0 ? "\\fB" parts[i] "\\fR" : parts[i])
  return out
}

# A text line must not start with a control character.
function line(text) {
  return text ~ /^[.']/ ? "\\&" text : text
}

function cells(row, out,    n) {
  sub(/^[[:space:]]*\|[[:space:]]*/, "", row)
  sub(/[[:space:]]*\|[[:space:]]*$/, "", row)
  n = split(row, out, /[[:space:]]*\|[[:space:]]*/)
  return n
}

FNR == NR {
  if (/^## /) { section = $0; rows = 0; next }
  if (section == "## Exit codes" && /^\|/) {
    if (++rows <= 2) next   # the header and its rule
    cells($0, c)
    exit_status = exit_status ".TP\n" line("\\fB" roff(c[1]) "\\fR") "\n" line(roff(c[2]) ".") "\n"
  } else if (section == "## Lines on standard error" && /^\|/) {
    if (++rows <= 2) next
    cells($0, c)
    code = c[3] ~ /^[0-9]+$/ ? "exit status " c[3] : "ends by " c[3]
    diagnostics = diagnostics ".TP\n" line(roff(c[1])) "\n" line(roff(c[2]) "; " code ".") "\n"
  }
  next
}

$0 == "@EXIT_STATUS@" { if (exit_status == "") missing = missing " exit codes"; printf "%s", exit_status; next }
$0 == "@DIAGNOSTICS@" { if (diagnostics == "") missing = missing " standard error"; printf "%s", diagnostics; next }
{ print }

END {
  if (missing != "") { print "man_sections.awk: the README has no table of" missing > "/dev/stderr"; exit 1 }
}
