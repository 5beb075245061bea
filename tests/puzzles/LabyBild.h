#pragma once
// Mazes written as pictures, and drawn mazes read back as pictures, for the maze tests.
// A picture is ten rows, top to bottom, of ten characters: '#' wall, '.' corridor, 'M' man,
// 'F' woman, '*' visited, 'x' a byte no state stands for (200).

#include <QImage>
#include <string>
#include <utility>
#include <vector>

#include "puzzles/Laby.h"

using TLabyBild = std::vector<std::string>;

inline TLabyfeld labyAusBild(const TLabyBild& bild) {
  TLabyfeld f = leeresLabyrinth();
  for (int r = 0; r < labySeite; ++r) {
    for (int c = 0; c < labySeite; ++c) {
      const char z = r < static_cast<int>(bild.size()) && c < static_cast<int>(bild[r].size()) ? bild[r][c] : '#';
      TLabyzustand s = TLabyzustand::wand;
      switch (z) {
        case '.': s = TLabyzustand::gang; break;
        case 'M': s = TLabyzustand::mann; break;
        case 'F': s = TLabyzustand::frau; break;
        case '*': s = TLabyzustand::besucht; break;
        case 'x': s = static_cast<TLabyzustand>(200); break;
        default: break;
      }
      f[labyIndex(c, r)] = s;
    }
  }
  return f;
}

// Reads a drawn grid back by comparing every cell with the drawing of each state (persons as
// pictures and as letters); '?' marks a cell that looks like none of them.
class TLabyLeser {
 public:
  TLabyLeser() {
    TLabyEntwurf e;
    TLeinwand lw(1, 1);
    lw.gitterSetzen(labySeite, labySeite, 30, 30);
    TGraphikLabyBacktrack g(e, lw, {}, false);
    const std::pair<TLabyzustand, char> zustaende[] = {{TLabyzustand::wand, '#'},
                                                       {TLabyzustand::gang, '.'},
                                                       {TLabyzustand::besucht, '*'},
                                                       {TLabyzustand::mann, 'M'},
                                                       {TLabyzustand::frau, 'F'}};
    int c = 0;
    for (const auto& [zustand, zeichen] : zustaende) {
      g.labyZelleZeichnen(c, 0, zustand);
      muster.emplace_back(lw.bild().copy(lw.zellRechteck(c, 0)), zeichen);
      ++c;
    }
    if (g.mannPic.load(QStringLiteral("mann.bmp")) && g.frauPic.load(QStringLiteral("frau.bmp"))) {
      g.personenGeladen = true;
      g.labyZelleZeichnen(0, 1, TLabyzustand::mann);
      g.labyZelleZeichnen(1, 1, TLabyzustand::frau);
      muster.emplace_back(lw.bild().copy(lw.zellRechteck(0, 1)), 'm');
      muster.emplace_back(lw.bild().copy(lw.zellRechteck(1, 1)), 'f');
    }
  }

  // Persons drawn as pictures read as 'm' and 'f'.
  TLabyBild lesen(const TLeinwand& lw) const {
    TLabyBild bild(labySeite, std::string(labySeite, '?'));
    for (int r = 0; r < labySeite; ++r) {
      for (int c = 0; c < labySeite; ++c) {
        const QImage zelle = lw.bild().copy(lw.zellRechteck(c, r));
        for (const auto& [m, zeichen] : muster) {
          if (m == zelle) {
            bild[r][c] = zeichen;
            break;
          }
        }
      }
    }
    return bild;
  }

 private:
  std::vector<std::pair<QImage, char>> muster;
};
