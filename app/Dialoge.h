#pragma once
// Every message box and file dialog of the program goes through this one service, so that
// tests can script the answers and read every text that was shown.

#include <QPageLayout>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "sudoku/SudokuTypen.h"

class QFileDialog;
class QPagedPaintDevice;
class QWidget;

// A file dialog of the window: its name, filter ("description|pattern|…") and default extension.
struct TDateiDialogArt {
  const char* name;
  const char* filter;
  const char* defaultExt;
};

namespace dateiDialoge {
inline constexpr TDateiDialogArt OpenDialogLaby{"OpenDialogLaby",
                                                QT_TRANSLATE_NOOP("dateiDialoge", "Labyrinth-Dateien (*.lab)|*.lab|Alle Dateien (*.*)|*.*"), "*.lab"};
inline constexpr TDateiDialogArt SaveDialogLaby{"SaveDialogLaby",
                                                QT_TRANSLATE_NOOP("dateiDialoge", "Labyrinth-Dateien (*.lab)|*.lab|Alle Dateien (*.*)|*.*"), "*.lab"};
inline constexpr TDateiDialogArt OpenDialogGraphReise{"OpenDialogGraphReise", QT_TRANSLATE_NOOP("dateiDialoge", "Graph-Dateien|*.gph|Alle Dateien|*.*"),
                                                      "*.gph"};
inline constexpr TDateiDialogArt SaveDialogGraphReise{"SaveDialogGraphReise", QT_TRANSLATE_NOOP("dateiDialoge", "Graph-Dateien|*.gph|Alle Dateien|*.*"),
                                                      "*.gph"};
inline constexpr TDateiDialogArt OpenDialogSudoku{"OpenDialogSudoku",
                                                  QT_TRANSLATE_NOOP("dateiDialoge", "Sudoku-Dateien(*.sud)|*.sud|Alle Dateien(*.*)|*.*"), "*.sud"};
inline constexpr TDateiDialogArt SaveDialogSudoku{"SaveDialogSudoku",
                                                  QT_TRANSLATE_NOOP("dateiDialoge", "Sudoku-Dateien(*.sud)|*.sud|Alle Dateien(*.*)|*.*"), "*.sud"};
inline constexpr TDateiDialogArt SaveDialogBild{"SaveDialogBild", QT_TRANSLATE_NOOP("dateiDialoge", "PNG-Bild (*.png)|*.png|PDF-Dokument (*.pdf)|*.pdf"),
                                                "*.png"};
inline constexpr TDateiDialogArt SaveDialogArbeitsblatt{"SaveDialogArbeitsblatt",
                                                        QT_TRANSLATE_NOOP("dateiDialoge", "PDF-Dokument (*.pdf)|*.pdf|Alle Dateien (*.*)|*.*"), "*.pdf"};

// The filter in Qt's form: "Description (patterns);;…", with "*.*" meaning every file.
QString qtFilter(const TDateiDialogArt& art);
// The default extension without "*." (for appending to a typed name).
QString endung(const TDateiDialogArt& art);
// The window's file dialog of this kind, for opening or for saving, ready to be shown.
std::unique_ptr<QFileDialog> bauen(QWidget* fenster, const TDateiDialogArt& art, bool speichern);
}  // namespace dateiDialoge

// What the worksheet dialog of the Sudoku page asks for.
struct TArbeitsblattWunsch {
  int32_t anzahl = 12;           // 1 to 24
  std::optional<TStufe> stufe;   // nothing: "beliebig"
  bool loesungen = true;         // "Lösungen anhängen"
  bool drucker = false;          // else a PDF file
  bool ohneRaten = true;         // "ohne Raten lösbar"
  uint32_t startwert = 1;        // "Startwert": the same value makes the same sheet again
};

class TDialoge {
 public:
  virtual ~TDialoge() = default;
  // Information box with an OK button.
  virtual void information(const QString& text) = 0;
  // Error box with an OK button.
  virtual void fehler(const QString& text) = 0;
  // Yes/No question; true for Yes.
  virtual bool frage(const QString& text) = 0;
  enum class TAntwort { ja, nein, abbrechen };
  // Question with the buttons "Ja", "Nein" and "Abbrechen" (Escape and the close box: Abbrechen).
  virtual TAntwort frageMitAbbrechen(const QString& text) = 0;
  // Name of an existing file to open, or empty when the user cancelled.
  virtual QString dateiOeffnen(const TDateiDialogArt& art) = 0;
  // Name to save under (overwriting confirmed), or empty when the user cancelled.
  virtual QString dateiSpeichern(const TDateiDialogArt& art) = 0;
  // The system's print dialog with a preview of what malen paints on the printer: the whole
  // A4 sheet in the given orientation (the painting keeps margins of its own). malen may be
  // called more than once. True when it was printed.
  virtual bool drucken(const QString& titel, QPageLayout::Orientation lage,
                       const std::function<void(QPagedPaintDevice&)>& malen) = 0;
  // The worksheet dialog; nothing when the user cancelled.
  virtual std::optional<TArbeitsblattWunsch> arbeitsblatt() = 0;
};

// The real boxes and dialogs, modal to the given window.
class TQtDialoge : public TDialoge {
 public:
  explicit TQtDialoge(QWidget* fenster) : fenster(fenster) {}
  void information(const QString& text) override;
  void fehler(const QString& text) override;
  bool frage(const QString& text) override;
  TAntwort frageMitAbbrechen(const QString& text) override;
  QString dateiOeffnen(const TDateiDialogArt& art) override;
  QString dateiSpeichern(const TDateiDialogArt& art) override;
  bool drucken(const QString& titel, QPageLayout::Orientation lage,
               const std::function<void(QPagedPaintDevice&)>& malen) override;
  std::optional<TArbeitsblattWunsch> arbeitsblatt() override;

 private:
  QWidget* fenster;
};

// Before a page gives up a drawing that was changed since it was last saved or loaded (a new
// drawing, opening a file, closing the window): asks "Die Zeichnung wurde geändert. Vorher
// speichern?"; "Ja" saves first, "Nein" gives the drawing up, "Abbrechen" keeps it. True when
// the action may go on: after "Nein", or after "Ja" when speichern reports that the drawing was
// written (not when its dialog was cancelled or the writing failed).
bool aenderungenSichern(TDialoge& dialoge, const std::function<bool()>& speichern);
