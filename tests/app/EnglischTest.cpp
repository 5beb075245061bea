// The window in English: every page and window is visited and no German may be left, except
// names that are names. A text still German means a text that does not go through the
// translation, or one the translation file lacks.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QValueAxis>
#include <set>

#include "app/ArbeitsblattDialog.h"
#include "app/Sprache.h"
#include "support/GuiFixture.h"

namespace {

// Words that only German has (checked as whole words, case ignored); short words that are also
// English ("die", "in", "an", "so", "was") are left out.
const std::set<QString> deutscheWoerter = {
    "und",       "der",      "das",         "nicht",     "mit",        "ist",        "ein",      "eine",
    "einen",     "einer",    "auf",         "für",       "von",        "zu",         "zum",      "zur",
    "im",        "wird",     "werden",      "oder",      "datei",      "seite",      "suche",    "alle",
    "keine",     "kein",     "lösung",      "lösungen",  "zug",        "züge",       "zeile",    "spalte",
    "weiter",    "zurück",   "abbrechen",   "beenden",   "speichern",  "laden",      "neues",    "neuer",
    "knoten",    "kante",    "kanten",      "schritt",   "feld",       "felder",     "ziffer",   "dame",
    "damen",     "springer", "rucksack",    "labyrinth", "kiste",      "kisten",     "gewicht",  "wert",
    "gegenstand", "farbe",   "farben",      "ansicht",   "sprache",    "hilfe",      "drucken",  "arbeitsblatt",
    "messreihe", "suchbaum", "ablauf",      "tiefe",     "abgelehnt",  "gezogen",    "anzahl",   "zeit",
    "sekunden",  "bitte",    "fehler",      "gesetzt",   "aufgabe",    "eingabe",    "schranke", "wege",
    "weg",       "ziel",     "mischen",     "stadt",      "städte",     "reise",    "zahl",
    "zahlen",    "wand",     "wände",       "lösen",     "erzeugen",   "löschen",    "bild",     "sie",
    "ich",       "wir",      "dem",         "den",       "des",        "sich",       "auch",     "nur",
    "noch",      "schon",    "wenn",        "dann",      "bei",        "nach",       "aus",      "über",
    "unter",     "vor",      "durch",       "gegen",     "ohne",       "um",         "kandidat", "kandidaten"};

// Names that are names, in every language.
const std::set<QString> namen = {"Knobelwerk", "Deutsch"};

QString klartext(const QString& t) {
  return Qt::mightBeRichText(t) ? QTextDocumentFragment::fromHtml(t).toPlainText() : t;
}

// The German word of a text, empty when it has none.
QString deutschIn(const QString& text) {
  static const QRegularExpression trenner(QStringLiteral("[^\\p{L}]+"));
  for (const QString& wort : klartext(text).split(trenner, Qt::SkipEmptyParts)) {
    if (namen.count(wort)) continue;
    if (wort.contains(QRegularExpression(QStringLiteral("[äöüÄÖÜß]")))) return wort;
    if (deutscheWoerter.count(wort.toLower())) return wort;
  }
  return {};
}

void hinzu(QStringList& texte, const QString& wo, const QString& text) {
  if (!text.trimmed().isEmpty()) texte << wo + QStringLiteral(": ") + text;
}

void aktionen(QStringList& texte, const QString& wo, const QList<QAction*>& liste) {
  for (QAction* a : liste) {
    hinzu(texte, wo + "/" + a->objectName(), a->text());
    hinzu(texte, wo + "/" + a->objectName(), a->toolTip());
    if (a->menu()) {
      hinzu(texte, wo + "/" + a->objectName(), a->menu()->title());
      aktionen(texte, wo + "/" + a->objectName(), a->menu()->actions());
    }
  }
}

// Every text a user can read in a window: captions, labels, tool tips, lists, memos, menus.
QStringList texteVon(QWidget* fenster) {
  QStringList texte;
  hinzu(texte, fenster->objectName(), fenster->windowTitle());
  QList<QWidget*> alle = fenster->findChildren<QWidget*>();
  alle.prepend(fenster);
  for (QWidget* w : alle) {
    const QString wo = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    hinzu(texte, wo, w->toolTip());
    aktionen(texte, wo, w->actions());
    if (auto* l = qobject_cast<QLabel*>(w)) hinzu(texte, wo, l->text());
    if (auto* b = qobject_cast<QAbstractButton*>(w)) hinzu(texte, wo, b->text());
    if (auto* g = qobject_cast<QGroupBox*>(w)) hinzu(texte, wo, g->title());
    if (auto* e = qobject_cast<QLineEdit*>(w)) hinzu(texte, wo, e->placeholderText());
    if (auto* m = qobject_cast<QPlainTextEdit*>(w)) hinzu(texte, wo, m->toPlainText());
    if (auto* m = qobject_cast<QTextEdit*>(w)) hinzu(texte, wo, m->toPlainText());
    if (auto* m = qobject_cast<QMenu*>(w)) hinzu(texte, wo, m->title());
    if (auto* t = qobject_cast<QTabWidget*>(w)) {
      for (int i = 0; i < t->count(); ++i) {
        hinzu(texte, wo, t->tabText(i));
        hinzu(texte, wo, t->tabToolTip(i));
      }
    }
    if (auto* c = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < c->count(); ++i) hinzu(texte, wo, c->itemText(i));
    if (auto* liste = qobject_cast<QListWidget*>(w)) {
      for (int i = 0; i < liste->count(); ++i) {
        hinzu(texte, wo, liste->item(i)->text());
        hinzu(texte, wo, liste->item(i)->toolTip());
      }
    }
    if (auto* tabelle = qobject_cast<QTableWidget*>(w)) {
      for (int i = 0; i < tabelle->columnCount(); ++i)
        if (auto* k = tabelle->horizontalHeaderItem(i)) hinzu(texte, wo, k->text());
      for (int i = 0; i < tabelle->rowCount(); ++i)
        if (auto* k = tabelle->verticalHeaderItem(i)) hinzu(texte, wo, k->text());
    }
    if (auto* bild = qobject_cast<QChartView*>(w)) {
      if (QChart* c = bild->chart()) {
        hinzu(texte, wo, c->title());
        for (QAbstractAxis* achse : c->axes()) hinzu(texte, wo, achse->titleText());
        for (QAbstractSeries* reihe : c->series()) hinzu(texte, wo, reihe->name());
      }
    }
  }
  return texte;
}

class Englisch : public EnglischerGuiTest {
 protected:
  // Fails on every German text of the window, with where it stands.
  void keinDeutsch(QWidget* fenster, const QString& wann) {
    for (const QString& t : texteVon(fenster)) {
      const QString wort = deutschIn(t.section(QStringLiteral(": "), 1));
      EXPECT_TRUE(wort.isEmpty()) << qPrintable(wann) << " – \"" << qPrintable(wort) << "\" in " << qPrintable(t);
    }
  }
};

TEST_F(Englisch, JedeSeiteOhneDeutsch) {
  EXPECT_EQ(sprache::aktuell(), sprache::englisch);
  auto* reiter = finde<QTabWidget>("PageControl");
  ASSERT_NE(reiter, nullptr);
  ASSERT_GE(reiter->count(), 12);
  for (int i = 0; i < reiter->count(); ++i) {
    seiteZeigen(reiter->widget(i));
    keinDeutsch(form.get(), reiter->widget(i)->objectName());
  }
}

TEST_F(Englisch, FensterUndDialogeOhneDeutsch) {
  // The search tree window at a pause of the queens' demonstration: the sentence, the Ablauf,
  // the legend, the figures.
  klick("BitBtnSuchbaum");
  seiteZeigen(blatt("TabSheetDameSpringer"));
  int gesehen = 0;
  beiPause = [&](int n) {
    if (n == 3) {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != form.get()) keinDeutsch(w, QStringLiteral("Pause 3"));
      keinDeutsch(form.get(), QStringLiteral("Pause 3"));
      ++gesehen;
      form->BitBtnAbbrechenClick();
      return;
    }
    klick("BitBtnWeiter");
  };
  klick("BitBtnDSDemo");
  leerlaufAbwarten();
  EXPECT_EQ(gesehen, 1);
  keinDeutsch(form.get(), QStringLiteral("nach dem Abbruch"));

  // The series window, the about box and the worksheet dialog.
  klick("SpeedButtonMessreihe");
  klick("SpeedButtonInfo");
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) keinDeutsch(w, QStringLiteral("Fenster ") + w->objectName());
  TArbeitsblattDialog arbeitsblatt(form.get());
  keinDeutsch(&arbeitsblatt, QStringLiteral("Arbeitsblatt"));
}

// The detector itself: German is found, English and names pass.
TEST(EnglischPruefung, ErkenntDeutsch) {
  EXPECT_EQ(deutschIn(QStringLiteral("Eine Lösung")), QStringLiteral("Eine"));
  EXPECT_EQ(deutschIn(QStringLiteral("<p>Queen in row 3, <b>Spalte</b> 5</p>")), QStringLiteral("Spalte"));
  EXPECT_EQ(deutschIn(QStringLiteral("Weiter")), QStringLiteral("Weiter"));
  EXPECT_EQ(deutschIn(QStringLiteral("Größe")), QStringLiteral("Größe"));
  EXPECT_TRUE(deutschIn(QStringLiteral("Knobelwerk: one solution, 92 in all")).isEmpty());
  EXPECT_TRUE(deutschIn(QStringLiteral("Deutsch")).isEmpty());
}

}  // namespace
