#pragma once
// One page of the main window, as the window sees it: its title and sheet, the widget that takes
// the keyboard after a run, the name a run of it shows in the panel, where cancel finds its
// running search, the parts of its picture for the classroom, the file kind it opens and saves,
// and the undo stack of its edits. Everything else (its controls, handlers and models) is the
// page's own.

#include <QObject>
#include <QString>
#include <optional>
#include <vector>

#include "app/DateiArt.h"
#include "app/SeitenHost.h"

class QUndoStack;
class QWidget;
class TLeinwand;

// When a part of a page's picture is shown.
enum class TBildWann {
  immer,
  wennGefuellt,  // a text box or field with text, a table with a filled cell, a canvas drawn on
};

// One part of a page's picture.
struct TBildTeil {
  QWidget* widget = nullptr;
  TBildWann wann = TBildWann::immer;
  // Shown only when that part is shown: the label of a field.
  QWidget* mit = nullptr;
  // Drawn to the right of that part, level with its top, instead of in its own place (a field
  // that on the page stands far off), with the text `beschriftung` in front of it.
  QWidget* neben = nullptr;
  QString beschriftung = QString();
  // A canvas counts as drawn on when its picture differs from what this draws on a blank one.
  void (*leerZeichnen)(TLeinwand&) = nullptr;
};

class TSeite : public QObject {
  Q_OBJECT
 public:
  // blattName: the sheet's object name; laufName: how the panel names a run of this page.
  TSeite(TSeitenHost& host, const char* blattName, const QString& titel, const QString& laufName);
  ~TSeite() override;

  // The sheet the page builds its controls on; the window's page control takes it as a tab.
  QWidget* blatt() const { return blattWidget; }
  const QString& titel() const { return titelText; }
  // "Aktive Registerkarte: …" while a run of the page is active.
  QString laufText() const;

  // The page has been brought on show: by default the panel as between runs, and the keyboard to
  // the main input.
  virtual void gezeigt();
  // The main input, which takes the keyboard when the page is shown or its run has ended.
  virtual QWidget* fokusWidget() const { return nullptr; }
  void eingabeFokussieren();

  // The cancel button during this page's run: stops the search that runs (by default the one
  // abbruchZiel names).
  virtual void abbrechen();
  virtual bool* abbruchZiel() { return nullptr; }

  // The "Suchbaum" window was opened or closed (host().suchbaumOffen() tells which).
  virtual void suchbaumSichtbar() {}

  // The parts of the page's picture (what shows the problem and its result), in painting order.
  virtual std::vector<TBildTeil> bildTeile() const { return {}; }

  // The file kind the page opens (command line, drops); none for most pages.
  virtual std::optional<TDateiArt> dateiArt() const { return std::nullopt; }
  // Opens the file as the page's open button does (questions and refusals included).
  virtual void dateiOeffnen(const QString&) {}
  // Before the window closes: the page holds a drawing that was changed since it was saved.
  virtual bool geaendert() const { return false; }
  // Saves it (false: not saved, the window stays open).
  virtual bool speichern() { return true; }

  // The undo stack of a page that edits (one command per user action); none for the others.
  virtual QUndoStack* undoStapel() { return nullptr; }

 protected:
  TSeitenHost& host;

 private:
  QWidget* blattWidget;
  QString titelText;
  QString laufNameText;
};
