<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>TAboutBox</name>
    <message>
        <source>Info</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Keine Garantie auf Fehlerfreiheit Benutzung auf eigenes Risiko</source>
        <translation>No guarantee that it is free of errors. Use at your own risk</translation>
    </message>
    <message>
        <source>Freie Software unter der GNU General Public License, Version 3 oder (nach Ihrer Wahl) jeder späteren Version (GPL-3.0-or-later).</source>
        <translation>Free software under the GNU General Public License, version 3 or (at your option) any later version (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>TAnsicht</name>
    <message>
        <source>Sprache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knobelwerk spricht nach einem Neustart Deutsch. Jetzt neu starten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knobelwerk spricht nach einem Neustart Englisch. Jetzt neu starten?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TArbeitsblattDialog</name>
    <message>
        <source>Sudoku-Arbeitsblatt</source>
        <translation>Sudoku worksheet</translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation>any</translation>
    </message>
    <message>
        <source>ohne Raten lösbar</source>
        <translation>solvable without guessing</translation>
    </message>
    <message>
        <source>Lösungen anhängen</source>
        <translation>append the solutions</translation>
    </message>
    <message>
        <source>PDF-Datei</source>
        <translation>PDF file</translation>
    </message>
    <message>
        <source>Drucker</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Anzahl der Sudokus:</source>
        <translation>Number of Sudokus:</translation>
    </message>
    <message>
        <source>Schwierigkeitsgrad:</source>
        <translation>Difficulty:</translation>
    </message>
    <message>
        <source>Startwert:</source>
        <translation>Seed:</translation>
    </message>
    <message>
        <source>Ausgabe:</source>
        <translation>Output:</translation>
    </message>
    <message>
        <source>Erzeugen</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TAusgabe</name>
    <message>
        <source>Bild der Seite speichern</source>
        <translation>Save the picture of the page</translation>
    </message>
    <message>
        <source>Seite drucken</source>
        <translation>Print the page</translation>
    </message>
</context>
<context>
    <name>TBackAll</name>
    <message>
        <source>%1 ist nicht kleiner als %2</source>
        <translation>%1 is not less than %2</translation>
    </message>
    <message>
        <source>%1 ist nicht größer als %2</source>
        <translation>%1 is not greater than %2</translation>
    </message>
    <message>
        <source>Die Liste ist voll - maximal 65535 Elemente</source>
        <translation>The list is full - at most 65535 elements</translation>
    </message>
</context>
<context>
    <name>TBackOne</name>
    <message>
        <source>Kandidat %1 in Tiefe %2</source>
        <translation>Candidate %1 at depth %2</translation>
    </message>
</context>
<context>
    <name>TBase</name>
    <message>
        <source>TBase.%1 wurde nicht überschrieben - das Programm wird daher abgebrochen</source>
        <translation>TBase.%1 was not overridden - the program will therefore be ended</translation>
    </message>
</context>
<context>
    <name>TEuklidGeoR2</name>
    <message>
        <source>Kreise müssen positive Radien haben</source>
        <translation>Circles must have positive radii</translation>
    </message>
    <message>
        <source>Nicht alle Koeffizienten der linken Seite einer Geradengleichung dürfen 0 sein</source>
        <translation>Not all coefficients of the left side of a line equation may be 0</translation>
    </message>
    <message>
        <source>Der Richtungsvektor einer Geraden darf nicht der Nullvektor sein bzw. die Punkte, welche die Gerade festlegen, müssen verschieden sein</source>
        <translation>The direction vector of a line must not be the zero vector, that is, the points that define the line must be different</translation>
    </message>
    <message>
        <source>Der Normalenvektor hat nicht die Länge 1</source>
        <translation>The normal vector does not have length 1</translation>
    </message>
    <message>
        <source>Nullvektor nicht erlaubt</source>
        <translation>Zero vector not allowed</translation>
    </message>
    <message>
        <source>Für eine Strecke werden zwei verschiedene Punkte benötigt</source>
        <translation>A line segment needs two different points</translation>
    </message>
    <message>
        <source>Die angegebenen Punkte erzeugen keinen eindeutigen Kreis</source>
        <translation>The given points do not define a unique circle</translation>
    </message>
    <message>
        <source>Es dürfen keine identischen Punkte vorkommen</source>
        <translation>No identical points may occur</translation>
    </message>
    <message>
        <source>Die angegebenen Punkte erzeugen kein Dreieck</source>
        <translation>The given points do not form a triangle</translation>
    </message>
    <message>
        <source>Der Richtungsvektor einer Halbgeraden darf nicht der Nullvektor sein bzw. die Punkte, welche die Halbgerade festlegen, müssen verschieden sein</source>
        <translation>The direction vector of a ray must not be the zero vector, that is, the points that define the ray must be different</translation>
    </message>
    <message>
        <source>Die Liste muss mehr als einen Punkt enthalten</source>
        <translation>The list must hold more than one point</translation>
    </message>
    <message>
        <source>Die Liste muss mindestens zwei verschiedene Punkte enthalten</source>
        <translation>The list must hold at least two different points</translation>
    </message>
    <message>
        <source>Die Punkte dürfen nicht alle auf einer Geraden liegen</source>
        <translation>The points must not all lie on one line</translation>
    </message>
    <message>
        <source>Die Punkte müssen alle verschieden sein</source>
        <translation>The points must all be different</translation>
    </message>
    <message>
        <source>Die verbindenden Kanten sind nicht überschneidungsfrei</source>
        <translation>The connecting edges cross each other</translation>
    </message>
    <message>
        <source>Ein Polygon hat mindestens 3 Ecken</source>
        <translation>A polygon has at least 3 corners</translation>
    </message>
    <message>
        <source>Die beiden Punkte definieren kein Rechteck</source>
        <translation>The two points do not define a rectangle</translation>
    </message>
    <message>
        <source>Achsenlängen müssen positiv sein</source>
        <translation>Axis lengths must be positive</translation>
    </message>
    <message>
        <source>Die Punkte definieren keine Ellipse</source>
        <translation>The points do not define an ellipse</translation>
    </message>
    <message>
        <source>Die angegebenen Parameter definieren keine Ellipse</source>
        <translation>The given parameters do not define an ellipse</translation>
    </message>
    <message>
        <source>Die angegebenen Parameter definieren keinen Kreis</source>
        <translation>The given parameters do not define a circle</translation>
    </message>
    <message>
        <source>Die Brennpunkte müssen in einer Koordinate übereinstimmen und in einer Koordinate verschieden sein</source>
        <translation>The foci must agree in one coordinate and differ in the other</translation>
    </message>
    <message>
        <source>Die Hauptachse muss länger als der halbe Abstand zwischen den Brennpunkten sein</source>
        <translation>The major axis must be longer than half the distance between the foci</translation>
    </message>
    <message>
        <source>Es existiert keine Winkelhalbierende, da die Geraden echt parallel oder identisch sind</source>
        <translation>There is no angle bisector, as the lines are strictly parallel or identical</translation>
    </message>
</context>
<context>
    <name>TEuklidGraph</name>
    <message>
        <source>Die Knoten werden neu bezeichnet, weil der größte Knotenname (Z99) bereits vergeben ist</source>
        <translation>The nodes are named anew because the greatest node name (Z99) is already taken</translation>
    </message>
    <message>
        <source>Der Graph ist leer</source>
        <translation>The graph is empty</translation>
    </message>
    <message>
        <source>Der Graph hat nur einen Knoten</source>
        <translation>The graph has only one node</translation>
    </message>
    <message>
        <source>Der Graph muss mindestens 3 Knoten besitzen</source>
        <translation>The graph must have at least 3 nodes</translation>
    </message>
    <message>
        <source>Es müssen mindestens zwei Kanten vorhanden sein</source>
        <translation>There must be at least two edges</translation>
    </message>
    <message>
        <source>Die Position ist zu nah am Rand oder Knoten liegen zu eng beieinander</source>
        <translation>The position is too close to the border or nodes lie too close together</translation>
    </message>
    <message>
        <source>Die ausgewählten Kanten schneiden sich nicht</source>
        <translation>The selected edges do not cross</translation>
    </message>
    <message>
        <source>Die ausgewählten Kanten schneiden sich bereits im Knoten %1</source>
        <translation>The selected edges already meet in node %1</translation>
    </message>
    <message>
        <source>Der ausgewählten Kanten müssen verschieden sein</source>
        <translation>The selected edges must be different</translation>
    </message>
    <message>
        <source>Die ausgewählten Knoten müssen verschieden sein</source>
        <translation>The selected nodes must be different</translation>
    </message>
    <message>
        <source>Die ausgewählten Kanten liegen aufeinander</source>
        <translation>The selected edges lie on top of each other</translation>
    </message>
    <message>
        <source>Die Kante ist bereits vorhanden</source>
        <translation>The edge already exists</translation>
    </message>
    <message>
        <source>Alle Knotennamen von A bis Z99 sind vergeben: es kann kein weiterer Knoten eingefügt werden</source>
        <translation>All node names from A to Z99 are taken: no further node can be added</translation>
    </message>
    <message>
        <source>Die Kante %1 läuft über die Kante %2. Eine der beiden Kanten entfernen oder Kanten zum Schnitt bringen oder durch Ziehen den Graphen überschneidungsfrei machen.</source>
        <translation>The edge %1 crosses the edge %2. Remove one of the two edges, or make the edges meet in a node, or drag nodes until no edges cross.</translation>
    </message>
    <message>
        <source>Der Graph enthält das entartete Polygon %1.</source>
        <translation>The graph contains the degenerate polygon %1.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>ist weder ein Labyrinth noch ein Sudoku noch ein Graph</source>
        <translation>is neither a maze nor a Sudoku nor a graph</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Einen Schritt der Demonstration zurück (Rücktaste)</source>
        <translation>One step of the demonstration back (Backspace)</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Suchbaum</source>
        <translation>Search tree</translation>
    </message>
    <message>
        <source>Zeigt den Baum der versuchten Züge jeder Suche</source>
        <translation>Shows the tree of the moves each search tried</translation>
    </message>
</context>
<context>
    <name>TFormMessreihe</name>
    <message>
        <source>Messreihe</source>
        <translation>Measurement series</translation>
    </message>
    <message>
        <source>Aufgabe:</source>
        <translation>Task:</translation>
    </message>
    <message>
        <source>von</source>
        <translation>from</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Startwert der Zufallsmatrizen:</source>
        <translation>Seed of the random matrices:</translation>
    </message>
    <message>
        <source>Sudoku-Liste (.txt)</source>
        <translation>Sudoku list (.txt)</translation>
    </message>
    <message>
        <source>erzeugte Sudokus</source>
        <translation>generated Sudokus</translation>
    </message>
    <message>
        <source>Liste öffnen …</source>
        <translation>Open list …</translation>
    </message>
    <message>
        <source>keine Liste geöffnet</source>
        <translation>no list open</translation>
    </message>
    <message>
        <source>Sudokus der Stufe</source>
        <translation>Sudokus of level</translation>
    </message>
    <message>
        <source>leicht</source>
        <translation>easy</translation>
    </message>
    <message>
        <source>mittel</source>
        <translation>medium</translation>
    </message>
    <message>
        <source>schwer</source>
        <translation>hard</translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation>any</translation>
    </message>
    <message>
        <source>Vergleichen:</source>
        <translation>Compare:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Anzeige:</source>
        <translation>Show:</translation>
    </message>
    <message>
        <source>logarithmische Achse</source>
        <translation>logarithmic axis</translation>
    </message>
    <message>
        <source>Als CSV speichern</source>
        <translation>Save as CSV</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Im Hauptfenster läuft eine Suche. Die Messreihe kann erst danach beginnen.</source>
        <translation>A search is running in the main window. The series can only start after it.</translation>
    </message>
    <message>
        <source>Bitte mindestens eine Variante zum Vergleichen wählen.</source>
        <translation>Please choose at least one variant to compare.</translation>
    </message>
    <message>
        <source>Bitte zuerst eine Sudoku-Liste öffnen.</source>
        <translation>Please open a Sudoku list first.</translation>
    </message>
    <message>
        <source>Variante</source>
        <translation>Variant</translation>
    </message>
    <message>
        <source>Zeile</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Züge</source>
        <translation>Moves</translation>
    </message>
    <message>
        <source>Zurücknahmen</source>
        <translation>Take-backs</translation>
    </message>
    <message>
        <source>Lösungen</source>
        <translation>Solutions</translation>
    </message>
    <message>
        <source>Zeit (ms)</source>
        <translation>Time (ms)</translation>
    </message>
    <message>
        <source>Faktor</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Messreihe: %1</source>
        <translation>Measurement series: %1</translation>
    </message>
    <message>
        <source>Es gibt noch keine Messwerte.</source>
        <translation>There are no measurements yet.</translation>
    </message>
    <message>
        <source>Die Datei enthält kein Sudoku</source>
        <translation>The file holds no Sudoku</translation>
    </message>
    <message>
        <source>%1 (%2 Sudokus)</source>
        <translation>%1 (%2 Sudokus)</translation>
    </message>
</context>
<context>
    <name>TFormSuchbaum</name>
    <message>
        <source>Suchbaum</source>
        <translation>Search tree</translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Einpassen</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Den ganzen Baum zeigen, auch während er wächst</source>
        <translation>Show the whole tree, also while it grows</translation>
    </message>
    <message>
        <source>Abgelehnte Züge zeigen</source>
        <translation>Show refused moves</translation>
    </message>
    <message>
        <source>Ablauf:</source>
        <translation>Procedure:</translation>
    </message>
    <message>
        <source>Farben</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>auf dem aktuellen Weg</source>
        <translation>on the current path</translation>
    </message>
    <message>
        <source>zurückgenommen</source>
        <translation>taken back</translation>
    </message>
    <message>
        <source>Teil einer Lösung</source>
        <translation>part of a solution</translation>
    </message>
    <message>
        <source>durch die Schranke abgeschnitten</source>
        <translation>cut off by the bound</translation>
    </message>
    <message>
        <source>abgelehnte Kandidaten (✗ 3: drei; Klick öffnet sie)</source>
        <translation>refused candidates (✗ 3: three; a click opens them)</translation>
    </message>
    <message>
        <source>zuletzt geschehen</source>
        <translation>happened last</translation>
    </message>
    <message>
        <source>Im Knoten: der Zug; Klick zeigt seinen Weg</source>
        <translation>In the node: the move; a click shows its path</translation>
    </message>
    <message>
        <source>Aktueller Weg:</source>
        <translation>Current path:</translation>
    </message>
    <message>
        <source>Knoten je Tiefe:</source>
        <translation>Nodes per depth:</translation>
    </message>
    <message>
        <source>Dieses Verfahren probiert nicht und nimmt nichts zurück: es hat keinen Suchbaum.</source>
        <translation>This method neither tries nor takes anything back: it has no search tree.</translation>
    </message>
    <message>
        <source>Der Suchbaum wird ab der nächsten Suche aufgezeichnet.</source>
        <translation>The search tree is recorded from the next search on.</translation>
    </message>
    <message>
        <source>Das Fenster war während der Suche geschlossen: Der Baum endet dort.</source>
        <translation>The window was closed during the search: the tree ends there.</translation>
    </message>
    <message>
        <source>Noch keine Suche: Der Baum erscheint, sobald eine Suche läuft.</source>
        <translation>No search yet: the tree appears as soon as a search runs.</translation>
    </message>
    <message>
        <source>Die Suche hat %1 Züge gemacht; gezeichnet sind die ersten %2.</source>
        <translation>The search made %1 moves; the first %2 are drawn.</translation>
    </message>
    <message>
        <source>Von %1 abgelehnten Kandidaten sind die ersten %2 gespeichert.</source>
        <translation>Of %1 refused candidates the first %2 are stored.</translation>
    </message>
    <message>
        <source>Start: %1</source>
        <translation>Start: %1</translation>
    </message>
    <message>
        <source>Kandidat %1</source>
        <translation>Candidate %1</translation>
    </message>
    <message>
        <source>Weg zum gewählten Knoten:</source>
        <translation>Path to the chosen node:</translation>
    </message>
    <message>
        <source>Züge: %1
zurückgenommen: %2
abgelehnt: %3
Lösungen: %4
durch die Schranke abgeschnitten: %5
größte Tiefe: %6
Knoten: %7</source>
        <translation>Moves: %1
taken back: %2
refused: %3
solutions: %4
cut off by the bound: %5
greatest depth: %6
nodes: %7</translation>
    </message>
</context>
<context>
    <name>TGraph</name>
    <message>
        <source>Es wird fälschlicherweise TGraph.%1 aufgerufen</source>
        <translation>TGraph.%1 is called by mistake</translation>
    </message>
</context>
<context>
    <name>TListe</name>
    <message>
        <source>Die Liste ist voll - maximal 65535 Elemente</source>
        <translation>The list is full - at most 65535 elements</translation>
    </message>
    <message>
        <source>ist zu kurz und enthält keine vollständige Liste</source>
        <translation>is too short and holds no complete list</translation>
    </message>
    <message>
        <source>enthält keine gültige Liste (%1)</source>
        <translation>holds no valid list (%1)</translation>
    </message>
    <message>
        <source>ist keine Listen-Datei: Nach der Liste folgen weitere Daten</source>
        <translation>is no list file: further data follow the list</translation>
    </message>
</context>
<context>
    <name>TMessreiheAufruf</name>
    <message>
        <source>Messreihe: wie die Suche mit der Aufgabe wächst</source>
        <translation>Measurement series: how the search grows with the task</translation>
    </message>
</context>
<context>
    <name>TQtDialoge</name>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Die Zeichnung wurde geändert. Vorher speichern?</source>
        <translation>The drawing has been changed. Save it first?</translation>
    </message>
</context>
<context>
    <name>TRueckgaengig</name>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Rückgängig: %1</source>
        <translation>Undo: %1</translation>
    </message>
    <message>
        <source>Wiederholen: %1</source>
        <translation>Redo: %1</translation>
    </message>
</context>
<context>
    <name>TSeite</name>
    <message>
        <source>Aktive Registerkarte: %1</source>
        <translation>Active tab: %1</translation>
    </message>
</context>
<context>
    <name>TSuchAufzeichnung</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>TSuchbaumBild</name>
    <message>
        <source>abgelehnt</source>
        <translation>refused</translation>
    </message>
    <message>
        <source>Wurzel</source>
        <translation>root</translation>
    </message>
    <message>
        <source>auf dem aktuellen Weg</source>
        <translation>on the current path</translation>
    </message>
    <message>
        <source>zurückgenommen</source>
        <translation>taken back</translation>
    </message>
    <message>
        <source>Teil einer Lösung</source>
        <translation>part of a solution</translation>
    </message>
    <message>
        <source>durch die Schranke abgeschnitten</source>
        <translation>cut off by the bound</translation>
    </message>
    <message>
        <source>Tiefe %1, Kandidat %2</source>
        <translation>Depth %1, candidate %2</translation>
    </message>
    <message>
        <source>1 abgelehnter Kandidat</source>
        <translation>1 refused candidate</translation>
    </message>
    <message>
        <source>%1 abgelehnte Kandidaten</source>
        <translation>%1 refused candidates</translation>
    </message>
    <message>
        <source>Klick: aufklappen</source>
        <translation>Click: open</translation>
    </message>
</context>
<context>
    <name>TSudokuArbeitsblatt</name>
    <message>
        <source>Bitte warten</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>Die Sudokus für das Arbeitsblatt werden erzeugt …</source>
        <translation>The Sudokus for the worksheet are being generated …</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Sudoku-Arbeitsblatt</source>
        <translation>Sudoku worksheet</translation>
    </message>
</context>
<context>
    <name>TVorfuehrung</name>
    <message>
        <source>Automatisch</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Die Demonstration läuft von selbst weiter (Leertaste)</source>
        <translation>The demonstration goes on by itself (Space)</translation>
    </message>
    <message>
        <source>Schritte je Sekunde</source>
        <translation>Steps per second</translation>
    </message>
    <message>
        <source>so schnell wie möglich</source>
        <translation>as fast as possible</translation>
    </message>
    <message>
        <source>1 Schritt je Sekunde</source>
        <translation>1 step per second</translation>
    </message>
    <message>
        <source>%1 Schritte je Sekunde</source>
        <translation>%1 steps per second</translation>
    </message>
    <message>
        <source>Züge: %1, zurückgenommen: %2</source>
        <translation>Moves: %1, taken back: %2</translation>
    </message>
</context>
<context>
    <name>befehlszeile</name>
    <message>
        <source>Unbekannte Option &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekannte Sprache &quot;%1&quot; (de oder en)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mehr dazu: knobelwerk --help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufruf: knobelwerk [OPTION] [DATEI...]
Knobelwerk zeigt Backtracking an Knobelaufgaben.

Jede angegebene Datei wird auf ihrer Seite geöffnet: Labyrinthe (.lab), Sudokus (.sud)
und Graphen (.gph); eine Datei ohne Endung wird an ihrem Inhalt erkannt.

  -h, --help          diese Hilfe zeigen und beenden
  -v, --version       die Version zeigen und beenden
  --sprache de|en     in dieser Sprache starten (Deutsch oder Englisch)
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dateiDialoge</name>
    <message>
        <source>Labyrinth-Dateien (*.lab)|*.lab|Alle Dateien (*.*)|*.*</source>
        <translation>Maze files (*.lab)|*.lab|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Graph-Dateien|*.gph|Alle Dateien|*.*</source>
        <translation>Graph files|*.gph|All files|*.*</translation>
    </message>
    <message>
        <source>Sudoku-Dateien(*.sud)|*.sud|Alle Dateien(*.*)|*.*</source>
        <translation>Sudoku files(*.sud)|*.sud|All files(*.*)|*.*</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)|*.png|PDF-Dokument (*.pdf)|*.pdf</source>
        <translation>PNG picture (*.png)|*.png|PDF document (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)|*.pdf|Alle Dateien (*.*)|*.*</source>
        <translation>PDF document (*.pdf)|*.pdf|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Sudoku-Listen (*.txt)|*.txt|Alle Dateien (*.*)|*.*</source>
        <translation>Sudoku lists (*.txt)|*.txt|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)|*.csv|Alle Dateien (*.*)|*.*</source>
        <translation>CSV files (*.csv)|*.csv|All files (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>dateiSpeichern</name>
    <message>
        <source>Keine Berechtigung, hier zu schreiben</source>
        <translation>No permission to write here</translation>
    </message>
    <message>
        <source>Der Datenträger ist voll</source>
        <translation>The disk is full</translation>
    </message>
    <message>
        <source>Die Datei wird größer, als das System erlaubt</source>
        <translation>The file grows larger than the system allows</translation>
    </message>
    <message>
        <source>Der Ordner existiert nicht</source>
        <translation>The folder does not exist</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt</source>
        <translation>The disk is write-protected</translation>
    </message>
    <message>
        <source>Unter diesem Namen gibt es schon einen Ordner</source>
        <translation>There is already a folder of this name</translation>
    </message>
    <message>
        <source>Die Datei kann nicht gespeichert werden: %1</source>
        <translation>The file cannot be saved: %1</translation>
    </message>
</context>
<context>
    <name>euklidGraphDatei</name>
    <message>
        <source>enthält keinen gültigen Graphen</source>
        <translation>holds no valid graph</translation>
    </message>
    <message>
        <source>Die Datei %1</source>
        <translation>The file %1</translation>
    </message>
    <message>
        <source>ist zu kurz und enthält keinen vollständigen Graphen</source>
        <translation>is too short and holds no complete graph</translation>
    </message>
    <message>
        <source>ist keine Graph-Datei: Nach dem Graphen folgen weitere Daten</source>
        <translation>is no graph file: further data follow the graph</translation>
    </message>
</context>
<context>
    <name>gierigeSuche</name>
    <message>
        <source>1 Schritt</source>
        <translation>1 step</translation>
    </message>
    <message>
        <source>%1 Schritte</source>
        <translation>%1 steps</translation>
    </message>
</context>
<context>
    <name>leseDatei</name>
    <message>
        <source>gibt es nicht</source>
        <translation>does not exist</translation>
    </message>
    <message>
        <source>ist ein Ordner</source>
        <translation>is a folder</translation>
    </message>
    <message>
        <source>darf nicht gelesen werden</source>
        <translation>may not be read</translation>
    </message>
    <message>
        <source>kann nicht geöffnet werden</source>
        <translation>cannot be opened</translation>
    </message>
    <message>
        <source>ist keine reguläre Datei</source>
        <translation>is no regular file</translation>
    </message>
    <message>
        <source>Die Datei „%1“ %2</source>
        <translation>The file “%1” %2</translation>
    </message>
</context>
<context>
    <name>markenDatei</name>
    <message>
        <source>kann nicht gelesen werden</source>
        <translation>cannot be read</translation>
    </message>
    <message>
        <source>wurde nicht mit diesem Programm erstellt</source>
        <translation>was not made with this program</translation>
    </message>
    <message>
        <source>ist zu kurz (%1 statt %2 Bytes) und enthält kein vollständiges %3</source>
        <translation>is too short (%1 instead of %2 bytes) and holds no complete %3</translation>
    </message>
    <message>
        <source>ist keine %1-Datei (%2 statt %3 Bytes)</source>
        <translation>is no %1 file (%2 instead of %3 bytes)</translation>
    </message>
</context>
<context>
    <name>messreiheDiagramm</name>
    <message>
        <source>Züge</source>
        <translation>Moves</translation>
    </message>
    <message>
        <source>Zurücknahmen</source>
        <translation>Take-backs</translation>
    </message>
    <message>
        <source>Lösungen</source>
        <translation>Solutions</translation>
    </message>
    <message>
        <source>Zeit (ms)</source>
        <translation>Time (ms)</translation>
    </message>
</context>
<context>
    <name>messreiheText</name>
    <message>
        <source>Damen</source>
        <translation>Queens</translation>
    </message>
    <message>
        <source>Springer</source>
        <translation>Knight</translation>
    </message>
    <message>
        <source>Reise (Matrix)</source>
        <translation>Journey (matrix)</translation>
    </message>
    <message>
        <source>Sudoku</source>
        <translation>Sudoku</translation>
    </message>
    <message>
        <source>Anzahl der Damen</source>
        <translation>Number of queens</translation>
    </message>
    <message>
        <source>Kantenlänge des Bretts</source>
        <translation>Side length of the board</translation>
    </message>
    <message>
        <source>Anzahl der Orte</source>
        <translation>Number of places</translation>
    </message>
    <message>
        <source>Zeile der Sudoku-Liste</source>
        <translation>Line of the Sudoku list</translation>
    </message>
    <message>
        <source>Von %1 auf %2 Damen</source>
        <translation>From %1 to %2 queens</translation>
    </message>
    <message>
        <source>Von %1 × %1 auf %2 × %2 Felder</source>
        <translation>From %1 × %1 to %2 × %2 squares</translation>
    </message>
    <message>
        <source>Von %1 auf %2 Orte</source>
        <translation>From %1 to %2 places</translation>
    </message>
    <message>
        <source>Von Sudoku %1 auf Sudoku %2</source>
        <translation>From Sudoku %1 to Sudoku %2</translation>
    </message>
    <message>
        <source>%1: %2-mal so viele Züge</source>
        <translation>%1: %2 times as many moves</translation>
    </message>
</context>
<context>
    <name>stromFehler</name>
    <message>
        <source>Klasse %1 nicht gefunden</source>
        <translation>Class %1 not found</translation>
    </message>
    <message>
        <source>Ungültiger Eigenschaftswert</source>
        <translation>Invalid property value</translation>
    </message>
    <message>
        <source>Stream-Lesefehler</source>
        <translation>Stream read error</translation>
    </message>
    <message>
        <source>Stream-Schreibfehler</source>
        <translation>Stream write error</translation>
    </message>
</context>
<context>
    <name>suchAblauf</name>
    <message>
        <source>    Kandidat möglich? nein: ablehnen, nächster Kandidat</source>
        <translation>    candidate possible? no: refuse, next candidate</translation>
    </message>
    <message>
        <source>    ziehen: ziehe den Kandidaten</source>
        <translation>    move: make the candidate&apos;s move</translation>
    </message>
    <message>
        <source>    sonst tiefer suchen: suche(Tiefe + 1)</source>
        <translation>    else search deeper: search(depth + 1)</translation>
    </message>
    <message>
        <source>  für jeden Kandidaten der Tiefe:</source>
        <translation>  for each candidate of the depth:</translation>
    </message>
    <message>
        <source>    zurücknehmen: nimm den Zug zurück</source>
        <translation>    take back: take the move back</translation>
    </message>
    <message>
        <source>  bis alles versucht ist</source>
        <translation>  until everything is tried</translation>
    </message>
    <message>
        <source>suche(Tiefe), eine Lösung:</source>
        <translation>search(depth), one solution:</translation>
    </message>
    <message>
        <source>    Ziel erreicht? ja: fertig, die Lösung bleibt stehen</source>
        <translation>    goal reached? yes: done, the solution stays</translation>
    </message>
    <message>
        <source>    Ziel nicht erreicht: zurücknehmen, nimm den Zug zurück</source>
        <translation>    goal not reached: take back, take the move back</translation>
    </message>
    <message>
        <source>  bis das Ziel erreicht oder alles versucht ist</source>
        <translation>  until the goal is reached or everything is tried</translation>
    </message>
    <message>
        <source>suche(Tiefe), alle Lösungen:</source>
        <translation>search(depth), all solutions:</translation>
    </message>
    <message>
        <source>    Ziel erreicht? ja: Lösung merken</source>
        <translation>    goal reached? yes: remember the solution</translation>
    </message>
    <message>
        <source>suche(Tiefe), beste Lösung:</source>
        <translation>search(depth), best solution:</translation>
    </message>
    <message>
        <source>    Schranke: nicht besser als die beste bisher? Zweig abschneiden</source>
        <translation>    bound: no better than the best so far? cut the branch</translation>
    </message>
    <message>
        <source>    sonst Ziel erreicht? ja: als beste Lösung merken</source>
        <translation>    else goal reached? yes: remember as best solution</translation>
    </message>
    <message>
        <source>Kandidat %1 in Tiefe %2</source>
        <translation>Candidate %1 at depth %2</translation>
    </message>
    <message>
        <source>Kandidat %1</source>
        <translation>Candidate %1</translation>
    </message>
    <message>
        <source>Die Suche läuft …</source>
        <translation>The search is running …</translation>
    </message>
    <message>
        <source>%1 und 1 weiterer</source>
        <translation>%1 and 1 more</translation>
    </message>
    <message>
        <source>%1 und %2 weitere</source>
        <translation>%1 and %2 more</translation>
    </message>
    <message>
        <source>Gezogen: %1</source>
        <translation>Moved: %1</translation>
    </message>
    <message>
        <source>Zurückgenommen: %1</source>
        <translation>Taken back: %1</translation>
    </message>
    <message>
        <source>Ziel erreicht: Die Lösung steht</source>
        <translation>Goal reached: the solution stands</translation>
    </message>
    <message>
        <source>Ziel erreicht: Lösung %1</source>
        <translation>Goal reached: solution %1</translation>
    </message>
    <message>
        <source>Schranke: nicht besser als die beste bisher, der Zweig ist abgeschnitten</source>
        <translation>Bound: no better than the best so far, the branch is cut off</translation>
    </message>
    <message>
        <source>Schranke: %1, der Zweig ist abgeschnitten</source>
        <translation>Bound: %1, the branch is cut off</translation>
    </message>
    <message>
        <source>%1; vorher abgelehnt: %2</source>
        <translation>%1; refused before: %2</translation>
    </message>
    <message>
        <source>Abgelehnt: %1</source>
        <translation>Refused: %1</translation>
    </message>
</context>
</TS>
