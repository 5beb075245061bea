#pragma once
// Small builders for the controls of the pages: each control gets its name (objectName) and a
// fixed place on its page, as the pages are laid out by pixel.

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;
class QWidget;
class TBitBtn;
class TSpeedButton;

namespace seitenbau {

QLineEdit* edit(QWidget* seite, const char* name, int x, int y, int breite, int hoehe = 21);
TBitBtn* bitBtn(QWidget* seite, const char* name, const QString& caption, int x, int y, int breite = 121,
                int hoehe = 25);
TSpeedButton* speedButton(QWidget* seite, const char* name, const QString& hinweis, int x, int y, int breite = 25,
                          int hoehe = 25);
// A memo with the given lines; read-only when asked. Given lines are a task text: they are
// joined into paragraphs (absaetze) that wrap at word boundaries to the memo's width. A memo
// without them is one the page writes its output into, line by line, and does not wrap.
QPlainTextEdit* memo(QWidget* seite, const char* name, int x, int y, int breite, int hoehe,
                     const QStringList& zeilen = {}, bool nurLesen = false);
// The paragraphs of a task text written as fixed lines, which once broke wherever the old
// memo's width ended: a line goes on in the next one unless it ends a sentence or a formula
// (. : ! ? ;), one of them is empty or laid out with inner double blanks ("1  2  3"), the next
// starts a list item ("- …"), or it ends a list entry (",") and the next begins with a capital.
// A word broken at a hyphen ("n*n-" + "Schachbrett") is joined without a blank.
QStringList absaetze(const QStringList& zeilen);
QLabel* label(QWidget* seite, const char* name, const QString& text, int x, int y, int breite = -1, int hoehe = 16);
QCheckBox* checkBox(QWidget* seite, const char* name, const QString& caption, int x, int y, int breite = 180);
// The check box keeps its state between program starts, under the settings key schluessel.
void gemerkt(QCheckBox* box, const QString& schluessel);
// Radio buttons with the same parent form one exclusive group, and only they: the selected one
// cannot be cleared by clicking it, whatever other radio groups lie inside the same parent.
QRadioButton* radioButton(QWidget* seite, const char* name, const QString& caption, int x, int y, int breite = 180);
// A spin edit for whole numbers minimum..maximum, showing wert.
QSpinBox* spinEdit(QWidget* seite, const char* name, int x, int y, int breite, int minimum, int maximum, int wert,
                   int hoehe = 22);

// Replaces the memo's text by the given lines (the models hand their output over as UTF-8).
void zeilenSetzen(QPlainTextEdit* memo, const std::vector<std::string>& zeilen);
// Memo text as the lines it holds.
QStringList zeilen(const QPlainTextEdit* memo);

}  // namespace seitenbau
