#include "app/Seitenbild.h"

#include <QPainter>
#include <QWidget>
#include <map>

namespace seitenbild {

namespace {
// Per page the widgets of its picture, by object name.
const std::map<QString, std::vector<const char*>>& tabelle() {
  static const std::map<QString, std::vector<const char*>> t = {
      {QStringLiteral("TabSheetDameSpringer"), {"DrawGridDS"}},
      {QStringLiteral("TabSheetRucksack"), {"StringGridRucksack", "MemoRucksack", "MemoRucksack2"}},
      {QStringLiteral("TabSheetZahl"), {"EditZahl", "MemoZahl"}},
      {QStringLiteral("TabSheetLabyrinth"), {"DrawGridLaby"}},
      {QStringLiteral("TabSheetPythagoras"), {"MemoPyth"}},
      {QStringLiteral("TabSheetSchlechtGut"), {"MemoSchlechtGut", "MemoSchlechtGutUfer"}},
      {QStringLiteral("TabSheetMatrixReise"), {"StringGridReise", "MemoReise"}},
      {QStringLiteral("TabSheetGraphReise"), {"ImageReise"}},
      {QStringLiteral("TabSheetChina"), {"StringGridChinaStart", "StringGridChina"}},
      {QStringLiteral("TabSheetVerbund"), {"ImageVerbund"}},
      {QStringLiteral("TabSheetSudoku"), {"StringGridSudoku", "DrawGridSudokuKandidaten"}},
      {QStringLiteral("TabSheetPuzzle"), {"StringGridPuzzle", "MemoPuzzle"}},
  };
  return t;
}

// The widget's rectangle in the page's coordinates.
QRect aufSeite(const QWidget* seite, const QWidget* w) {
  return QRect(w->mapTo(seite, QPoint(0, 0)), w->size());
}
}  // namespace

std::vector<QWidget*> teile(const QWidget* seite) {
  std::vector<QWidget*> t;
  if (!seite) return t;
  const auto eintrag = tabelle().find(seite->objectName());
  if (eintrag == tabelle().end()) return t;
  for (const char* name : eintrag->second)
    if (auto* w = seite->findChild<QWidget*>(QString::fromLatin1(name))) t.push_back(w);
  return t;
}

QRect rahmen(const QWidget* seite) {
  QRect r;
  for (const QWidget* w : teile(seite)) r = r.united(aufSeite(seite, w));
  return r;
}

QImage bild(const QWidget* seite, qreal faktor) {
  const QRect r = rahmen(seite);
  if (r.isEmpty()) return {};
  QImage b(r.size() * faktor, QImage::Format_RGB32);
  b.setDevicePixelRatio(faktor);
  b.fill(Qt::white);
  QPainter p(&b);
  for (QWidget* w : teile(seite)) w->render(&p, aufSeite(seite, w).topLeft() - r.topLeft());
  p.end();
  return b;
}

}  // namespace seitenbild
