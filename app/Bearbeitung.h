#pragma once
// The undo stack of a page that edits. The page keeps doing its edits as before and, once a user
// action is complete (a click, a drag, a committed cell), says so: what changed since the last
// action becomes one command that restores the content before and after it. The page reads and
// writes its whole content (its state, `T`) through the two functions it hands in; contents are
// small (a maze, a drawing's file bytes, a grid's texts), so whole copies keep undo exact.
//
// A run does not say anything: what a search marks or shows is no user action, and undo after a
// run gives back the content as it was before the user's last action and redo the one after it.

#include <QString>
#include <QUndoCommand>
#include <QUndoStack>
#include <functional>
#include <utility>

template <class T>
class TBearbeitung {
 public:
  using TLesen = std::function<T()>;
  using TSetzen = std::function<void(const T&)>;

  TBearbeitung(TLesen l, TSetzen s) : lesen(std::move(l)), setzen(std::move(s)) {}
  TBearbeitung(const TBearbeitung&) = delete;
  TBearbeitung& operator=(const TBearbeitung&) = delete;

  QUndoStack& stapel() { return stapelObj; }
  const QUndoStack& stapel() const { return stapelObj; }

  // A user action has ended: when it changed the content, it becomes one command named `text`
  // ("Wand setzen"). Nothing while a command is being undone or redone (the page's handlers
  // that follow its widgets see that writing too).
  void festhalten(const QString& text) {
    if (anwendend) return;
    T neu = lesen();
    if (neu == stand) return;
    stapelObj.push(new TBefehl(*this, text, stand, neu));
    stand = std::move(neu);
  }

  // A new start (the page built, a file loaded): nothing to undo, and this is the saved state.
  void neuBeginnen() {
    stapelObj.clear();
    stand = lesen();
    stapelObj.setClean();
  }

  // The content was saved as it is now.
  void gespeichert() { stapelObj.setClean(); }

  // The content differs from the one last saved or loaded.
  bool geaendert() const { return !stapelObj.isClean(); }

 private:
  class TBefehl : public QUndoCommand {
   public:
    TBefehl(TBearbeitung& b, const QString& text, T v, T n)
        : QUndoCommand(text), bearbeitung(b), vorher(std::move(v)), nachher(std::move(n)) {}
    void undo() override { bearbeitung.anwenden(vorher); }
    void redo() override {
      // Pushed after the page has done the action itself.
      if (erstesMal) {
        erstesMal = false;
        return;
      }
      bearbeitung.anwenden(nachher);
    }

   private:
    TBearbeitung& bearbeitung;
    T vorher;
    T nachher;
    bool erstesMal = true;
  };

  void anwenden(const T& zustand) {
    struct TSperre {
      bool& an;
      ~TSperre() { an = false; }
    };
    anwendend = true;
    const TSperre sperre{anwendend};
    setzen(zustand);
    stand = zustand;
  }

  TLesen lesen;
  TSetzen setzen;
  QUndoStack stapelObj;
  // The content after the last recorded action: what the next command starts from.
  T stand{};
  bool anwendend = false;
};
