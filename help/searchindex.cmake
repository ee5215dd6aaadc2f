# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes searchindex.js: the title and plain text of each help page, for the
# offline search page.  -DOUTPUT=file -DPAGES=a.html;b.html -DSOURCE_DIR=dir
set(entries "")
foreach(page IN LISTS PAGES)
    file(READ "${SOURCE_DIR}/${page}" html)
    string(REGEX MATCH "<title>([^<]*)</title>" title_match "${html}")
    set(title "${CMAKE_MATCH_1}")
    # " - Quorvel Help", " - Quorvel-Hilfe", ...: the help's name after the last dash.
    string(REGEX REPLACE "^(.*) - .*$" "\\1" title "${title}")
    # Only what the reader sees: the main part, without tags or scripts.
    string(REGEX MATCH "<main>.*</main>" body "${html}")
    string(REGEX REPLACE "<script[^>]*>[^<]*</script>" " " body "${body}")
    string(REGEX REPLACE "<[^>]*>" " " body "${body}")
    # Entities as the reader sees them; &amp; last, so that "&amp;gt;" stays "&gt;".
    set(entities rarr middot gt lt quot ldquo rdquo lsquo rsquo nbsp ndash mdash times)
    set(shown "->" "." ">" "<" "\"" "“" "”" "‘" "’" " " "–" "—" "×")
    foreach(entity character IN ZIP_LISTS entities shown)
        string(REPLACE "&${entity};" "${character}" body "${body}")
    endforeach()
    string(REPLACE "&amp;" "&" body "${body}")
    string(REGEX REPLACE "[ \t\r\n]+" " " body "${body}")
    string(STRIP "${body}" body)
    foreach(text_var title body)
        string(REPLACE "\\" "\\\\" ${text_var} "${${text_var}}")
        string(REPLACE "\"" "\\\"" ${text_var} "${${text_var}}")
    endforeach()
    string(APPEND entries "    {file: \"${page}\", title: \"${title}\", text: \"${body}\"},\n")
endforeach()
file(WRITE "${OUTPUT}" "// Written by the build from the help pages.\nwindow.QUORVEL_HELP_PAGES = [\n${entries}];\n")
