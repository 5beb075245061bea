#pragma once
// A scripted dialogs service: records every box shown and answers as the test says.

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

#include "app/Dialoge.h"

class TSkriptDialoge : public TDialoge {
 public:
  enum class Art { information, fehler, frage, frageMitAbbrechen, oeffnen, speichern, drucken, arbeitsblatt };
  struct Eintrag {
    Art art;
    QString text;  // message text, the dialog's name for file dialogs, the title for printing
  };

  std::vector<Eintrag> gezeigt;
  std::deque<bool> antworten;      // answers to questions (default: No)
  std::deque<QString> dateinamen;  // answers to file dialogs (default: cancelled)
  std::deque<TAntwort> dreiAntworten;  // answers to Ja/Nein/Abbrechen questions (default: Nein)
  std::deque<TArbeitsblattWunsch> arbeitsblaetter;  // answers to the worksheet dialog (default: cancelled)
  // What the last print painted, as a PDF on the sheet the real printer is given.
  QByteArray gedruckt;

  void information(const QString& text) override { gezeigt.push_back({Art::information, text}); }
  void fehler(const QString& text) override { gezeigt.push_back({Art::fehler, text}); }
  bool frage(const QString& text) override {
    gezeigt.push_back({Art::frage, text});
    if (antworten.empty()) return false;
    const bool a = antworten.front();
    antworten.pop_front();
    return a;
  }
  TAntwort frageMitAbbrechen(const QString& text) override {
    gezeigt.push_back({Art::frageMitAbbrechen, text});
    if (dreiAntworten.empty()) return TAntwort::nein;
    const TAntwort a = dreiAntworten.front();
    dreiAntworten.pop_front();
    return a;
  }
  QString dateiOeffnen(const TDateiDialogArt& art) override { return datei(Art::oeffnen, art); }
  QString dateiSpeichern(const TDateiDialogArt& art) override { return datei(Art::speichern, art); }
  bool drucken(const QString& titel, QPageLayout::Orientation lage,
               const std::function<void(QPagedPaintDevice&)>& malen) override {
    gezeigt.push_back({Art::drucken, titel});
    gedruckt.clear();
    QBuffer puffer(&gedruckt);
    puffer.open(QIODevice::WriteOnly);
    QPdfWriter schreiber(&puffer);
    schreiber.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), lage, QMarginsF()));
    malen(schreiber);
    return true;
  }
  std::optional<TArbeitsblattWunsch> arbeitsblatt() override {
    gezeigt.push_back({Art::arbeitsblatt, QString()});
    if (arbeitsblaetter.empty()) return std::nullopt;
    const TArbeitsblattWunsch w = arbeitsblaetter.front();
    arbeitsblaetter.pop_front();
    return w;
  }

  // Texts of the boxes of one kind, in order.
  QStringList texte(Art art) const {
    QStringList t;
    for (const auto& e : gezeigt)
      if (e.art == art) t << e.text;
    return t;
  }
  void leeren() { gezeigt.clear(); }

 private:
  QString datei(Art art, const TDateiDialogArt& d) {
    gezeigt.push_back({art, QString::fromUtf8(d.name)});
    if (dateinamen.empty()) return {};
    const QString n = dateinamen.front();
    dateinamen.pop_front();
    return n;
  }
};
