/*
 * Puts a button with a painted chart on the toolbar that opens the measurement series window. That
 * window is made on the first trigger, while the pointer is still null; every later trigger shows
 * it again, raises it and activates it.
 */
#include "app/MessreiheAufruf.h"

#include <QAction>
#include <QPainter>

#include "app/FormMessreihe.h"
#include "app/Steuerelemente.h"
#include "app/Symbole.h"
#include "app/main.h"

namespace {
// Two axes and a curve that rises steeply through its points: a measured series.
QIcon diagrammSymbol() {
  return symbole::gemalt([](QPainter& p) {
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1.4));
    p.drawLine(QPointF(3.5, 2.5), QPointF(3.5, 20.5));
    p.drawLine(QPointF(3.5, 20.5), QPointF(21.5, 20.5));
    // Painter y grows downward, so falling y values draw a rising curve. The drops of 1.5, 3.5 and
    // 8.5 make it steepest at the right.
    const QPointF punkte[] = {{6, 18.5}, {10, 17}, {14, 13.5}, {18, 5}};
    p.setPen(QPen(QColor(0x20, 0x60, 0xC0), 1.8));
    p.drawPolyline(punkte, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD0, 0x40, 0x30));
    for (const QPointF& q : punkte) p.drawEllipse(q, 1.8, 1.8);
  });
}
}  // namespace

TMessreiheAufruf::TMessreiheAufruf(TForm1& f, QWidget* werkzeugleiste, int x) : QObject(&f), form(f) {
  // Only the picture on the button, as its neighbours; the name is in the tip.
  ActionMessreihe = new QAction(diagrammSymbol(), QString(), &f);
  ActionMessreihe->setObjectName(QStringLiteral("ActionMessreihe"));
  ActionMessreihe->setToolTip(tr("Messreihe: wie die Suche mit der Aufgabe wächst"));
  SpeedButtonMessreihe = werkzeugKnopf(werkzeugleiste, "SpeedButtonMessreihe", ActionMessreihe->toolTip(),
                                       ActionMessreihe->icon(), x);
  // The default action makes the button's click trigger the action, and the button takes its icon
  // and tip from it.
  SpeedButtonMessreihe->setDefaultAction(ActionMessreihe);
  connect(ActionMessreihe, &QAction::triggered, this, &TMessreiheAufruf::ActionMessreiheExecute);
}

void TMessreiheAufruf::ActionMessreiheExecute() {
  // The lambda asks the main window at each call, so the window always sees whether a run is
  // active now, not when it was made.
  if (!fenster) fenster = new TFormMessreihe(&form, form.dialoge(), [this] { return form.laufAktiv(); });
  fenster->show();
  fenster->raise();
  fenster->activateWindow();
}
