/*
 * Holds the expected text of the river-crossing page's two memos after a single solution: one line
 * per crossing, and one line per state of the banks with tabs between the left and right bank.
 * Both lists have thirteen entries, so the crossing on a line stands beside the state it leads to.
 * The two blank crossing lines face the heading and the start state.
 */
#pragma once
// The two memos of the river crossing's first solution, tabs included.

#include <string>
#include <vector>

inline const std::vector<std::string> schlechtGutUeberfahrten = {
    "",
    "",
    "Zwei Schlechte setzen vom linken zum rechten Ufer über",
    "Ein Schlechter setzt vom rechten zum linken Ufer über",
    "Zwei Schlechte setzen vom linken zum rechten Ufer über",
    "Ein Schlechter setzt vom rechten zum linken Ufer über",
    "Zwei Gute setzen vom linken zum rechten Ufer über",
    "Ein Guter und ein Schlechter setzen vom rechten zum linken Ufer über",
    "Zwei Gute setzen vom linken zum rechten Ufer über",
    "Ein Schlechter setzt vom rechten zum linken Ufer über",
    "Zwei Schlechte setzen vom linken zum rechten Ufer über",
    "Ein Guter setzt vom rechten zum linken Ufer über",
    "Ein Guter und ein Schlechter setzen vom linken zum rechten Ufer über",
};

// After the heading each entry lists the left bank, then tabs, then the right bank, with B on the
// side of the boat.
inline const std::vector<std::string> schlechtGutUfer = {
    "Linkes Ufer\tRechtes Ufer", "GGG SSS B\t",    "GGG S\t\tSS B", "GGG SS B\tS",   "GGG \t\tSSS B",
    "GGG S B\t\tSS",             "G S\t\tGG SS B", "GG SS B\t\tG S", "SS\t\tGGG S B", "SSS B\t\tGGG ",
    "S\t\tGGG SS B",             "G S B\t\tGG SS", "\t\tGGG SSS B",
};
