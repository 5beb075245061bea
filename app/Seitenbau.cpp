/*
 * Small factories that create a widget on a page at fixed pixel geometry, give it an object name
 * through benannt and return it. The other helpers serve text and settings: absaetze joins
 * hard-wrapped lines into paragraphs, zeilenSetzen and zeilen move text between a memo and lines,
 * and gemerkt ties a check box to a stored setting. Radio buttons go into one exclusive group per
 * parent widget, created on first use.
 */
#include "app/Seitenbau.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextOption>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>

#include "app/Steuerelemente.h"

namespace seitenbau {

namespace {
template <typename T>
T* benannt(T* w, const char* name) {
  w->setObjectName(QString::fromLatin1(name));
  return w;
}

// Qt's automatic grouping gathers every radio button below a parent, those in its group boxes
// included; a click on the selected button could then clear it, leaving its group with no
// choice. An explicit group per parent holds exactly the buttons that lie directly on it.
QButtonGroup* radioGruppe(QWidget* eltern) {
  // Only a group that is a direct child is reused, so radio buttons in a group box on the page get
  // their own group rather than joining the page's.
  if (auto* g = eltern->findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly)) return g;
  auto* g = new QButtonGroup(eltern);
  g->setExclusive(true);
  return g;
}
}  // namespace

QLineEdit* edit(QWidget* seite, const char* name, int x, int y, int breite, int hoehe) {
  auto* e = benannt(new QLineEdit(seite), name);
  e->setGeometry(x, y, breite, hoehe);
  return e;
}

TBitBtn* bitBtn(QWidget* seite, const char* name, const QString& caption, int x, int y, int breite, int hoehe) {
  auto* b = benannt(new TBitBtn(caption, seite), name);
  b->setGeometry(x, y, breite, hoehe);
  return b;
}

TSpeedButton* speedButton(QWidget* seite, const char* name, const QString& hinweis, int x, int y, int breite,
                          int hoehe) {
  auto* b = benannt(new TSpeedButton(seite), name);
  b->setToolTip(hinweis);
  b->setGeometry(x, y, breite, hoehe);
  return b;
}

QPlainTextEdit* memo(QWidget* seite, const char* name, int x, int y, int breite, int hoehe, const QStringList& z,
                     bool nurLesen) {
  auto* m = benannt(new QPlainTextEdit(seite), name);
  m->setGeometry(x, y, breite, hoehe);
  // An empty initial text means no wrapping, with horizontal scrolling; a memo filled with
  // paragraphs wraps at the widget's width.
  m->setLineWrapMode(z.isEmpty() ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
  m->setWordWrapMode(QTextOption::WordWrap);
  m->setReadOnly(nurLesen);
  for (const QString& absatz : absaetze(z)) m->appendPlainText(absatz);
  return m;
}

QStringList absaetze(const QStringList& zeilen) {
  const auto fest = [](const QString& zeile) {
    const QString t = zeile.trimmed();
    // A line is fixed when it is blank or holds two spaces in a row or a tab, as tables do; a
    // fixed line is never joined to a neighbour.
    return t.isEmpty() || t.contains(QStringLiteral("  ")) || t.contains(QLatin1Char('\t'));
  };
  const auto gehtWeiter = [&fest](const QString& zeile, const QString& naechste) {
    if (fest(zeile) || fest(naechste)) return false;
    const QString t = zeile.trimmed();
    const QString n = naechste.trimmed();
    // A line ending in sentence punctuation ends its paragraph; so does a line before one that
    // starts with "- ", which begins a list item.
    if (QStringLiteral(".:!?;").contains(t.back())) return false;
    if (n.startsWith(QStringLiteral("- "))) return false;
    // A comma at the very end of the line, followed by a capitalised line, keeps the break; with a
    // blank after the comma the lines are joined.
    return !(t.endsWith(QLatin1Char(',')) && !zeile.endsWith(QLatin1Char(' ')) && n.front().isUpper());
  };
  QStringList ergebnis;
  for (qsizetype i = 0; i < zeilen.size(); ++i) {
    const QString& zeile = zeilen[i];
    if (i == 0 || !gehtWeiter(zeilen[i - 1], zeile)) {
      ergebnis << zeile;
      continue;
    }
    // Trailing blanks of the old line end go; a word broken at its hyphen is joined whole.
    QString& absatz = ergebnis.last();
    while (absatz.endsWith(QLatin1Char(' '))) absatz.chop(1);
    // No blank is put in when the previous line ends with a hyphen right after a non-blank, and
    // the hyphen stays: "Backtracking-" and "Verfahren" give "Backtracking-Verfahren".
    const bool getrennt = zeilen[i - 1].endsWith(QLatin1Char('-')) && absatz.size() >= 2 &&
                          absatz[absatz.size() - 2] != QLatin1Char(' ');
    absatz += (getrennt ? QString() : QStringLiteral(" ")) + zeile.trimmed();
  }
  return ergebnis;
}

QLabel* label(QWidget* seite, const char* name, const QString& text, int x, int y, int breite, int hoehe) {
  auto* l = benannt(new QLabel(text, seite), name);
  // A negative width sizes the label to its text.
  if (breite < 0) breite = l->sizeHint().width();
  l->setGeometry(x, y, breite, hoehe);
  return l;
}

QCheckBox* checkBox(QWidget* seite, const char* name, const QString& caption, int x, int y, int breite) {
  auto* c = benannt(new QCheckBox(caption, seite), name);
  // Check boxes, like radio buttons, get the fixed height 17.
  c->setGeometry(x, y, breite, 17);
  return c;
}

void gemerkt(QCheckBox* box, const QString& schluessel) {
  const auto einstellungen = [] { return QSettings(QStringLiteral("Knobelwerk"), QStringLiteral("Knobelwerk")); };
  // A stored value wins; the box's current state is only the default when nothing is stored yet.
  // Loading comes before the connect below, so it writes nothing back.
  box->setChecked(einstellungen().value(schluessel, box->isChecked()).toBool());
  // Every toggle is stored at once, including toggles made by code.
  QObject::connect(box, &QCheckBox::toggled, box, [=](bool an) { einstellungen().setValue(schluessel, an); });
}

QRadioButton* radioButton(QWidget* seite, const char* name, const QString& caption, int x, int y, int breite) {
  auto* r = benannt(new QRadioButton(caption, seite), name);
  r->setGeometry(x, y, breite, 17);
  radioGruppe(seite)->addButton(r);
  return r;
}

QSpinBox* spinEdit(QWidget* seite, const char* name, int x, int y, int breite, int minimum, int maximum, int wert,
                   int hoehe) {
  auto* s = benannt(new QSpinBox(seite), name);
  s->setGeometry(x, y, breite, hoehe);
  s->setRange(minimum, maximum);
  s->setValue(wert);
  return s;
}

void zeilenSetzen(QPlainTextEdit* memo, const std::vector<std::string>& z) {
  // Set as one text: appending would drop empty lines at the top.
  QStringList text;
  for (const std::string& zeile : z) text << QString::fromStdString(zeile);
  memo->setPlainText(text.join(QLatin1Char('\n')));
}

QStringList zeilen(const QPlainTextEdit* memo) {
  QStringList z = memo->toPlainText().split(QLatin1Char('\n'));
  // An empty memo gives an empty list rather than one empty line; a memo holding only a line break
  // still gives two empty lines.
  if (z.size() == 1 && z.first().isEmpty()) z.clear();
  return z;
}

}  // namespace seitenbau
