// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Finds words in the help pages, offline. The pages' text comes from
// searchindex.js, which the build writes from the pages themselves.
(function () {
    "use strict";

    var pages = window.QUORVEL_HELP_PAGES || [];
    var form = document.getElementById("search-form");
    var input = document.getElementById("search-words");
    var results = document.getElementById("search-results");

    // Letters and digits of any language: "fünf", "carré", "élevé".
    function words(text) {
        return text.toLowerCase().split(/[^\p{L}\p{N}]+/u).filter(function (w) { return w.length > 0; });
    }

    function escapeHtml(text) {
        return text.replace(/[&<>"]/g, function (c) {
            return { "&": "&amp;", "<": "&lt;", ">": "&gt;", "\"": "&quot;" }[c];
        });
    }

    // A short piece of the page around the first word found, the words marked.
    function excerpt(text, wanted) {
        var lower = text.toLowerCase();
        var at = lower.indexOf(wanted[0]);
        var start = Math.max(0, at - 60);
        var piece = (start > 0 ? "\u2026" : "") + text.substr(start, 180) +
            (start + 180 < text.length ? "\u2026" : "");
        var html = escapeHtml(piece);
        wanted.forEach(function (w) {
            var pattern = new RegExp("(" + w.replace(/[.*+?^${}()|[\]\\]/g, "\\$&") + ")", "gi");
            html = html.replace(pattern, "<mark>$1</mark>");
        });
        return html;
    }

    function search(query) {
        var wanted = words(query);
        if (wanted.length === 0) {
            results.innerHTML = "";
            return;
        }
        var hits = [];
        pages.forEach(function (page) {
            var lower = page.text.toLowerCase();
            var titleLower = page.title.toLowerCase();
            var score = 0;
            for (var i = 0; i < wanted.length; ++i) {
                var count = lower.split(wanted[i]).length - 1;
                if (count === 0 && titleLower.indexOf(wanted[i]) < 0) {
                    return;
                }
                score += count + (titleLower.indexOf(wanted[i]) >= 0 ? 5 : 0);
            }
            hits.push({ page: page, score: score });
        });
        hits.sort(function (a, b) { return b.score - a.score; });
        if (hits.length === 0) {
            // The page says it in its own language: "... <b>%1</b> ...".
            var none = results.getAttribute("data-none") || "No page of the help holds <b>%1</b>.";
            results.innerHTML = "<p>" + none.replace("%1", escapeHtml(query)) + "</p>";
            return;
        }
        results.innerHTML = hits.map(function (hit) {
            return "<div class=\"hit\"><a href=\"" + hit.page.file + "\">" +
                escapeHtml(hit.page.title) + "</a><p>" + excerpt(hit.page.text, wanted) + "</p></div>";
        }).join("");
    }

    form.addEventListener("submit", function (event) {
        event.preventDefault();
        search(input.value);
    });
    input.addEventListener("input", function () { search(input.value); });

    var fromAddress = new URLSearchParams(window.location.search).get("q");
    if (fromAddress) {
        input.value = fromAddress;
        search(fromAddress);
    }
})();
