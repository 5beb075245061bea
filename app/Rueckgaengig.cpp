/*
 * Builds the undo and redo actions and their tool buttons and wires them to a QUndoGroup that
 * holds the stack of every editing page. seitenAnmelden adds the stacks, and seiteGezeigt makes
 * the stack of the page on show the active one. aktualisieren recomputes enablement, tips and the
 * title's change mark from the group, the run state and every registered page. It runs on each
 * stack change and whenever the window calls it, for example after a run.
 */
#include "app/Rueckgaengig.h"

#include <QAction>
#include <QKeySequence>
#include <QUndoStack>
#include <QWidget>

#include "app/Seite.h"
#include "app/Steuerelemente.h"
#include "app/Symbole.h"

namespace {
// The platform's keys, and the other common one beside them: pupils come from every system.
QList<QKeySequence> tasten(QKeySequence::StandardKey standard, std::initializer_list<QKeySequence> ueblich) {
  // The platform's bindings come first; a common key already among them is not added twice.
  QList<QKeySequence> liste = QKeySequence::keyBindings(standard);
  for (const QKeySequence& k : ueblich)
    if (!liste.contains(k)) liste.append(k);
  return liste;
}
}  // namespace

TRueckgaengig::TRueckgaengig(QWidget* f, QWidget* leiste, int x, std::function<bool()> lauf)
    : QObject(f), fenster(f), titel(f->windowTitle()), laufAktiv(std::move(lauf)) {
  auto aktion = [&](const char* name, const QString& text, const QIcon& bild, QList<QKeySequence> keys,
                    void (QUndoGroup::*ausfuehren)()) {
    auto* a = new QAction(bild, text, fenster);
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcuts(keys);
    a->setShortcutContext(Qt::WindowShortcut);
    // Disabled until aktualisieren runs at the end of the constructor and sets the real state.
    a->setEnabled(false);
    fenster->addAction(a);
    // triggered goes straight to the group, which acts on its active stack; with no active stack
    // undo and redo do nothing.
    connect(a, &QAction::triggered, &gruppe, ausfuehren);
    return a;
  };
  ActionRueckgaengig = aktion("ActionRueckgaengig", tr("Rückgängig"), symbole::rueckgaengig(),
                              tasten(QKeySequence::Undo, {QKeySequence(Qt::CTRL | Qt::Key_Z)}), &QUndoGroup::undo);
  ActionWiederholen = aktion("ActionWiederholen", tr("Wiederholen"), symbole::wiederholen(),
                             tasten(QKeySequence::Redo, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                                         QKeySequence(Qt::CTRL | Qt::Key_Y)}),
                             &QUndoGroup::redo);
  SpeedButtonRueckgaengig = werkzeugKnopf(leiste, "SpeedButtonRueckgaengig", ActionRueckgaengig->text(),
                                          ActionRueckgaengig->icon(), x);
  SpeedButtonWiederholen = werkzeugKnopf(leiste, "SpeedButtonWiederholen", ActionWiederholen->text(),
                                         ActionWiederholen->icon(), x + 27);
  // Only the picture on the buttons, as on their neighbours; they follow their actions.
  connect(SpeedButtonRueckgaengig, &QToolButton::clicked, ActionRueckgaengig, &QAction::trigger);
  connect(SpeedButtonWiederholen, &QToolButton::clicked, ActionWiederholen, &QAction::trigger);
  connect(&gruppe, &QUndoGroup::activeStackChanged, this, &TRueckgaengig::aktualisieren);
  aktualisieren();
}

void TRueckgaengig::seitenAnmelden(const std::vector<std::unique_ptr<TSeite>>& alle) {
  for (const auto& s : alle) {
    QUndoStack* stapel = s->undoStapel();
    if (!stapel) continue;
    seiten.push_back(s.get());
    gruppe.addStack(stapel);
    // Every action, undo and redo moves the index; the title follows every stack, shown or not.
    connect(stapel, &QUndoStack::indexChanged, this, &TRueckgaengig::aktualisieren);
    connect(stapel, &QUndoStack::cleanChanged, this, &TRueckgaengig::aktualisieren);
  }
  aktualisieren();
}

// A page without an undo stack leaves the group with no active stack, and activeStackChanged then
// disables both actions.
void TRueckgaengig::seiteGezeigt(TSeite* seite) { gruppe.setActiveStack(seite ? seite->undoStapel() : nullptr); }

void TRueckgaengig::aktualisieren() {
  // During a run both actions stay disabled even when the stack could undo or redo.
  const bool frei = !laufAktiv();
  // The tip names the action the page passed: "Rückgängig: Wand setzen".
  auto setzen = [&](QAction* a, TSpeedButton* knopf, bool kann, const QString& was, const QString& muster) {
    a->setEnabled(frei && kann);
    // With no text for the command the tip falls back to the action's plain text.
    a->setToolTip(kann && !was.isEmpty() ? muster.arg(was) : a->text());
    knopf->setToolTip(a->toolTip());
    // Set every time: the run's lock enables every tool button again when it ends.
    knopf->setEnabled(a->isEnabled());
  };
  setzen(ActionRueckgaengig, SpeedButtonRueckgaengig, gruppe.canUndo(), gruppe.undoText(), tr("Rückgängig: %1"));
  setzen(ActionWiederholen, SpeedButtonWiederholen, gruppe.canRedo(), gruppe.redoText(), tr("Wiederholen: %1"));

  bool geaendert = false;
  // The change mark is set when any registered page reports a change, not only the page on show.
  for (const TSeite* s : seiten) geaendert = geaendert || s->geaendert();
  fenster->setWindowTitle(geaendert ? titel + QLatin1Char('*') : titel);
}
