#pragma once
// Undo and redo as the tests of an editing page check them: the page's edits are done one after
// another, each one step that the tip of "Rückgängig" names; then undone one by one the page is
// at each state before a step and redone at each state after it.

#include <gtest/gtest.h>

#include <QAction>
#include <QString>
#include <functional>
#include <vector>

struct TBearbeitungsSchritt {
  std::function<void()> tun;
  QString name;
};

// Does the steps, undoes all, redoes all; `ausloesen` presses an action (by default it is
// triggered). Returns the states: before the first step and after each.
template <class TStand>
std::vector<TStand> schritteHinUndZurueck(
    QAction* zurueck, QAction* vor, const std::vector<TBearbeitungsSchritt>& schritte,
    const std::function<TStand()>& stand,
    const std::function<void(QAction*)>& ausloesen = [](QAction* a) { a->trigger(); }) {
  std::vector<TStand> staende{stand()};
  for (const TBearbeitungsSchritt& s : schritte) {
    s.tun();
    staende.push_back(stand());
    EXPECT_FALSE(staende.back() == staende[staende.size() - 2]) << "keine Änderung: " << s.name.toStdString();
    EXPECT_EQ(zurueck->toolTip(), QStringLiteral("Rückgängig: ") + s.name);
  }
  for (std::size_t i = schritte.size(); i-- > 0;) {
    ausloesen(zurueck);
    EXPECT_TRUE(stand() == staende[i]) << "zurück vor Schritt " << i;
    EXPECT_EQ(vor->toolTip(), QStringLiteral("Wiederholen: ") + schritte[i].name);
  }
  EXPECT_FALSE(zurueck->isEnabled());
  for (std::size_t i = 1; i <= schritte.size(); ++i) {
    ausloesen(vor);
    EXPECT_TRUE(stand() == staende[i]) << "wieder nach Schritt " << i;
  }
  EXPECT_FALSE(vor->isEnabled());
  return staende;
}
