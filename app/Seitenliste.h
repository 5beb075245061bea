#pragma once
// The pages of the main window, in tab order. A new page is one file pair and one line in the
// list (Seitenliste.cpp).

#include <cstddef>
#include <memory>
#include <vector>

class TSeite;
class TSeitenHost;

std::vector<std::unique_ptr<TSeite>> seitenErzeugen(TSeitenHost& host);
// The page on show when the program starts, by its place in the list.
extern const std::size_t seitenStart;
