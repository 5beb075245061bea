<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Messreihe</name>
    <message>
        <source>eine Lösung</source>
        <translation>one solution</translation>
    </message>
    <message>
        <source>alle Lösungen</source>
        <translation>all solutions</translation>
    </message>
    <message>
        <source>ohne Warnsdorff-Regel</source>
        <translation>without Warnsdorff&apos;s rule</translation>
    </message>
    <message>
        <source>mit Warnsdorff-Regel</source>
        <translation>with Warnsdorff&apos;s rule</translation>
    </message>
    <message>
        <source>beste Reise mit Schranke</source>
        <translation>best journey with bound</translation>
    </message>
    <message>
        <source>alle Rundreisen</source>
        <translation>all round trips</translation>
    </message>
    <message>
        <source>spaltenweise</source>
        <translation>by columns</translation>
    </message>
    <message>
        <source>zeilenweise</source>
        <translation>by rows</translation>
    </message>
    <message>
        <source>blockweise</source>
        <translation>by blocks</translation>
    </message>
    <message>
        <source>wenigste Kandidaten zuerst</source>
        <translation>fewest candidates first</translation>
    </message>
    <message>
        <source>Die Zahl der Sudokus muss zwischen %1 und %2 liegen</source>
        <translation>The number of Sudokus must be between %1 and %2</translation>
    </message>
    <message>
        <source>Die Zahl der Damen muss zwischen %1 und %2 liegen</source>
        <translation>The number of queens must be between %1 and %2</translation>
    </message>
    <message>
        <source>Die Kantenlänge des Bretts muss zwischen %1 und %2 liegen</source>
        <translation>The board&apos;s side must be between %1 and %2</translation>
    </message>
    <message>
        <source>Die Zahl der Orte muss zwischen %1 und %2 liegen</source>
        <translation>The number of places must be between %1 and %2</translation>
    </message>
    <message>
        <source>„von“ darf nicht größer als „bis“ sein</source>
        <translation>“from” must not be greater than “to”</translation>
    </message>
</context>
<context>
    <name>Schiebepuzzle</name>
    <message>
        <source>Zulässig sind nur Zahlen von 1 bis 5</source>
        <translation>Only the numbers 1 to 5 are allowed</translation>
    </message>
    <message>
        <source>Unzulässige Eingabe</source>
        <translation>Invalid input</translation>
    </message>
    <message>
        <source>Kein leeres Feld vorhanden</source>
        <translation>There is no empty cell</translation>
    </message>
    <message>
        <source>Es kommen nicht alle Zahlen von 1 bis 5 vor</source>
        <translation>Not all numbers from 1 to 5 are there</translation>
    </message>
    <message>
        <source>Das Leerzeichen muss gelöscht werden</source>
        <translation>The space must be deleted</translation>
    </message>
</context>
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
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>An den Bildschirm anpassen</source>
        <translation>Fit to the screen</translation>
    </message>
    <message>
        <source>%1 % – zu groß für diesen Bildschirm</source>
        <translation>%1 % – too large for this screen</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Die Ansicht wird nach einem Neustart von Knobelwerk an den Bildschirm angepasst (%1 %). Jetzt neu starten?</source>
        <translation>After a restart of Knobelwerk the view will be fitted to the screen (%1 %). Restart now?</translation>
    </message>
    <message>
        <source>Die Ansicht wird nach einem Neustart von Knobelwerk in der Größe %1 % gezeigt. Jetzt neu starten?</source>
        <translation>After a restart of Knobelwerk the view will be shown at %1 %. Restart now?</translation>
    </message>
    <message>
        <source>Knobelwerk spricht nach einem Neustart Deutsch. Jetzt neu starten?</source>
        <translation>Knobelwerk will speak German after a restart. Restart now?</translation>
    </message>
    <message>
        <source>Knobelwerk spricht nach einem Neustart Englisch. Jetzt neu starten?</source>
        <translation>Knobelwerk will speak English after a restart. Restart now?</translation>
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
    <name>TChinaKiste</name>
    <message>
        <source>Kisten %1 und %2 nach %3 und %4</source>
        <translation>Boxes %1 and %2 to %3 and %4</translation>
    </message>
    <message>
        <source>Kisten %1 und %2</source>
        <translation>Boxes %1 and %2</translation>
    </message>
    <message>
        <source>beide leer</source>
        <translation>both empty</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>Kiste %1 ist leer</source>
        <translation>box %1 is empty</translation>
    </message>
    <message>
        <source>eine leer</source>
        <translation>one empty</translation>
    </message>
    <message>
        <source>diese Reihe gab es schon</source>
        <translation>this row came up before</translation>
    </message>
    <message>
        <source>schon da</source>
        <translation>repeated</translation>
    </message>
</context>
<context>
    <name>TChinaSeite</name>
    <message>
        <source>Chinakisten</source>
        <translation>Chinese boxes</translation>
    </message>
    <message>
        <source>Durch Anklicken Inhalte zyklisch verändern: A - B - &quot;leer&quot;</source>
        <translation>Click a box to cycle its content: A - B - &quot;empty&quot;</translation>
    </message>
    <message>
        <source>Beste Lösung</source>
        <translation>Best solution</translation>
    </message>
    <message>
        <source>Demonstration</source>
        <translation>Demonstration</translation>
    </message>
    <message>
        <source>Von 10 Kisten sind zwei benachbarte Kisten leer.
In vier Kisten liegen Gegenstände der Sorte A,
in vier weiteren Gegenstände der Sorte B.
Zwei benachbarte Gegenstände können bei 
Beibehaltung der Reihenfolge in die beiden leeren Kisten 
verschoben werden.
Ziel ist es, mit möglichst wenig Verschiebungen
die Inhalte zu ordnen, d.h. Gegenstände gleicher 
Sorte befinden sich in nebeneinander stehenden Kisten
und die beiden leeren Kisten befinden
sich am Anfang oder am Ende.</source>
        <translation>Of 10 boxes, two neighbouring boxes are empty.
Four boxes hold items of kind A, four more hold items of kind B.
Two neighbouring items can be moved into the two empty boxes, keeping their order.
The aim is to sort the contents with as few moves as possible, i.e. items of the same kind stand in neighbouring boxes and the two empty boxes are at the beginning or at the end.</translation>
    </message>
    <message>
        <source>Startzeile ändern</source>
        <translation>Change start row</translation>
    </message>
    <message>
        <source>Das Startfeld muss vier A, vier B und zwei nebeneinander liegende Leerfelder enthalten</source>
        <translation>The start row must hold four A, four B and two neighbouring empty boxes</translation>
    </message>
    <message>
        <source>Es gibt nichts zu verschieben</source>
        <translation>There is nothing to move</translation>
    </message>
    <message>
        <source>Bitte warten</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>Es gibt keine Lösung</source>
        <translation>There is no solution</translation>
    </message>
</context>
<context>
    <name>TDameAll</name>
    <message>
        <source>Dame in Zeile %1, Spalte %2</source>
        <translation>Queen in row %1, column %2</translation>
    </message>
    <message>
        <source>bedroht von der Dame in Zeile %1, Spalte %2</source>
        <translation>attacked by the queen in row %1, column %2</translation>
    </message>
    <message>
        <source>bedroht</source>
        <translation>attacked</translation>
    </message>
</context>
<context>
    <name>TDameSpringerSeite</name>
    <message>
        <source>Damen/Springer</source>
        <translation>Queens/Knight</translation>
    </message>
    <message>
        <source>Dame/Springer</source>
        <translation>Queens/Knight</translation>
    </message>
    <message>
        <source>Damen-Problem</source>
        <translation>Queens problem</translation>
    </message>
    <message>
        <source>Springer-Reise</source>
        <translation>Knight&apos;s tour</translation>
    </message>
    <message>
        <source>Startfeld bei der Springer-Reise: oben links</source>
        <translation>Start cell of the knight&apos;s tour: top left</translation>
    </message>
    <message>
        <source>Eine Lösung</source>
        <translation>One solution</translation>
    </message>
    <message>
        <source>Alle Lösungen</source>
        <translation>All solutions</translation>
    </message>
    <message>
        <source>Demonstration</source>
        <translation>Demonstration</translation>
    </message>
    <message>
        <source>Demonstration einer Lösung</source>
        <translation>Demonstration of one solution</translation>
    </message>
    <message>
        <source>Warnsdorff-Regel</source>
        <translation>Warnsdorff&apos;s rule</translation>
    </message>
    <message>
        <source>Zuerst das Feld, von dem aus die wenigsten Sprünge weiterführen</source>
        <translation>First the cell from which the fewest jumps lead on</translation>
    </message>
    <message>
        <source>n Damen sollen auf einem n*n-Schachbrett so positioniert werden, dass sie sich gegenseitig nicht bedrohen.</source>
        <translation>n queens are to be placed on an n*n chessboard so that no queen attacks another.</translation>
    </message>
    <message>
        <source>Ein Springer soll alle Felder auf einem Schachbrett genau einmal besuchen.</source>
        <translation>A knight is to visit every square of a chessboard exactly once.</translation>
    </message>
    <message>
        <source>Es gibt keine Lösung des Damenproblems</source>
        <translation>The queens problem has no solution</translation>
    </message>
    <message>
        <source>Es gibt keine Lösung des Springerproblems</source>
        <translation>The knight&apos;s tour has no solution</translation>
    </message>
    <message>
        <source>Bitte warten - es dauert lange</source>
        <translation>Please wait - a long search</translation>
    </message>
    <message>
        <source>Brettgroesse auf 5*5 verringern</source>
        <translation>Reduce the board size to 5*5</translation>
    </message>
    <message>
        <source>Bitte warten - es dauert</source>
        <translation>Please wait - it takes a while</translation>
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
    <name>TFaerbung</name>
    <message>
        <source>hellblau</source>
        <translation>light blue</translation>
    </message>
    <message>
        <source>gelb</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>grün</source>
        <translation>green</translation>
    </message>
    <message>
        <source>rot</source>
        <translation>red</translation>
    </message>
    <message>
        <source>blau</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>Außenfläche in Farbe %1, %2</source>
        <translation>Outer face in colour %1, %2</translation>
    </message>
    <message>
        <source>Fläche %1 in Farbe %2, %3</source>
        <translation>Face %1 in colour %2, %3</translation>
    </message>
    <message>
        <source>die Außenfläche ist schon %1</source>
        <translation>the outer face is %1 already</translation>
    </message>
    <message>
        <source>die Nachbarfläche %1 ist schon %2</source>
        <translation>neighbouring face %1 is %2 already</translation>
    </message>
    <message>
        <source>wie Nachbar</source>
        <translation>as neighbour</translation>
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
    <name>TFormSudoku</name>
    <message>
        <source>Weitere Sudoku-Lösung</source>
        <translation>Another Sudoku solution</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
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
    <name>TGraphReiseSeite</name>
    <message>
        <source>Reise (Graph) - Färbung </source>
        <translation>Journey (graph) - colouring</translation>
    </message>
    <message>
        <source>Reise (Graphik) - Färbung</source>
        <translation>Journey (drawing) - colouring</translation>
    </message>
    <message>
        <source>Neuer Graph</source>
        <translation>New graph</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Isolierten Knoten eingeben</source>
        <translation>Add isolated node</translation>
    </message>
    <message>
        <source>Knoten auf Kante eingeben</source>
        <translation>Add node on edge</translation>
    </message>
    <message>
        <source>Knoten löschen</source>
        <translation>Delete node</translation>
    </message>
    <message>
        <source>Kante eingeben</source>
        <translation>Add edge</translation>
    </message>
    <message>
        <source>Schnitt zweier Kanten</source>
        <translation>Intersection of two edges</translation>
    </message>
    <message>
        <source>Kante löschen</source>
        <translation>Delete edge</translation>
    </message>
    <message>
        <source>Knoten ziehen</source>
        <translation>Drag node</translation>
    </message>
    <message>
        <source>Demonstration</source>
        <translation>Demonstration</translation>
    </message>
    <message>
        <source>Beste Reise</source>
        <translation>Best journey</translation>
    </message>
    <message>
        <source>Eulerlinie</source>
        <translation>Euler path</translation>
    </message>
    <message>
        <source>Hamiltonlinie</source>
        <translation>Hamiltonian path</translation>
    </message>
    <message>
        <source>Färbung</source>
        <translation>Colouring</translation>
    </message>
    <message>
        <source>Demonstration %1</source>
        <translation>Demonstration: %1</translation>
    </message>
    <message>
        <source>Kürzeste Wege</source>
        <translation>Shortest paths</translation>
    </message>
    <message>
        <source>Spannbaum (Kruskal)</source>
        <translation>Spanning tree (Kruskal)</translation>
    </message>
    <message>
        <source>Spannbaum (Prim)</source>
        <translation>Spanning tree (Prim)</translation>
    </message>
    <message>
        <source>Bisherige kürzeste Weglänge zum Ziel</source>
        <translation>Shortest length to the goal so far</translation>
    </message>
    <message>
        <source>Länge des aktuellen Weges</source>
        <translation>Length of the current path</translation>
    </message>
    <message>
        <source>Stelle anklicken ,an welcher ein Knoten eingefügt werden soll</source>
        <translation>Click where a node is to be inserted</translation>
    </message>
    <message>
        <source>Stelle für neuen Knoten auf Kante anklicken</source>
        <translation>Click the place on an edge for the new node</translation>
    </message>
    <message>
        <source>Zu löschenden Knoten anklicken</source>
        <translation>Click the node to delete</translation>
    </message>
    <message>
        <source>Zwei Knoten anklicken, zwischen denen eine Kante eingefügt werden soll</source>
        <translation>Click two nodes to be joined by an edge</translation>
    </message>
    <message>
        <source>Zu löschende Kante anklicken</source>
        <translation>Click the edge to delete</translation>
    </message>
    <message>
        <source>Start-, dann Zielknoten anklicken</source>
        <translation>Click the start node, then the goal node</translation>
    </message>
    <message>
        <source>Zwei Kanten anklicken, die geschnitten werden sollen</source>
        <translation>Click two edges to be intersected</translation>
    </message>
    <message>
        <source>Zwei Kanten anklicken</source>
        <translation>Click two edges</translation>
    </message>
    <message>
        <source>Knoten einfügen</source>
        <translation>Insert node</translation>
    </message>
    <message>
        <source>Knoten auf Kante einfügen</source>
        <translation>Insert node on edge</translation>
    </message>
    <message>
        <source>Kante einfügen</source>
        <translation>Insert edge</translation>
    </message>
    <message>
        <source>Kanten schneiden</source>
        <translation>Intersect edges</translation>
    </message>
    <message>
        <source>Es gibt keine Verbindung</source>
        <translation>There is no connection</translation>
    </message>
    <message>
        <source>%1 brauchte %2 Schritt (je Schritt wird eine Kante geprüft)</source>
        <translation>%1 needed %2 step (each step checks an edge)</translation>
    </message>
    <message>
        <source>%1 brauchte %2 Schritte (je Schritt wird eine Kante geprüft)</source>
        <translation>%1 needed %2 steps (each step checks an edge)</translation>
    </message>
    <message>
        <source>%1 brauchte %2 Schritt (je Schritt wird ein Knoten aus der Warteschlange genommen)</source>
        <translation>%1 needed %2 step (each step takes a node from the queue)</translation>
    </message>
    <message>
        <source>%1 brauchte %2 Schritte (je Schritt wird ein Knoten aus der Warteschlange genommen)</source>
        <translation>%1 needed %2 steps (each step takes a node from the queue)</translation>
    </message>
    <message>
        <source>Es gibt keine geschlossene Hamiltonlinie</source>
        <translation>There is no closed Hamiltonian path</translation>
    </message>
</context>
<context>
    <name>TGraphikDameSpringer</name>
    <message>
        <source>Es sind nicht beide Dateien &quot;dameWeiss.bmp&quot; und &quot;dameSchwarz.bmp&quot; vorhanden</source>
        <translation>The files &quot;dameWeiss.bmp&quot; and &quot;dameSchwarz.bmp&quot; are not both present</translation>
    </message>
    <message>
        <source>D</source>
        <extracomment>The queen&apos;s initial, drawn on the board when the queen pictures are missing</extracomment>
        <translation>Q</translation>
    </message>
    <message>
        <source>Lösung %1 von %2</source>
        <translation>Solution %1 of %2</translation>
    </message>
</context>
<context>
    <name>TGraphikLabyBacktrack</name>
    <message>
        <source>Es sind nicht beide Dateien &quot;mann.bmp&quot; und &quot;frau.bmp&quot; vorhanden</source>
        <translation>The files &quot;mann.bmp&quot; and &quot;frau.bmp&quot; are not both present</translation>
    </message>
    <message>
        <source>M</source>
        <extracomment>The man&apos;s initial, drawn in the maze when the person pictures are missing</extracomment>
        <translation>M</translation>
    </message>
    <message>
        <source>F</source>
        <extracomment>The woman&apos;s initial, drawn in the maze when the person pictures are missing</extracomment>
        <translation>W</translation>
    </message>
    <message>
        <source>Länge des (bisher) kürzesten Weges: %1</source>
        <translation>Length of the shortest path (so far): %1</translation>
    </message>
    <message>
        <source>Lösung %1 von %2</source>
        <translation>Solution %1 of %2</translation>
    </message>
</context>
<context>
    <name>TLabyBacktrack</name>
    <message>
        <source>nach links</source>
        <translation>left</translation>
    </message>
    <message>
        <source>nach oben</source>
        <translation>up</translation>
    </message>
    <message>
        <source>nach rechts</source>
        <translation>right</translation>
    </message>
    <message>
        <source>nach unten</source>
        <translation>down</translation>
    </message>
    <message>
        <source>Rand des Labyrinths</source>
        <translation>edge of the maze</translation>
    </message>
    <message>
        <source>Rand</source>
        <translation>edge</translation>
    </message>
    <message>
        <source>schon auf dem Weg</source>
        <translation>already on the path</translation>
    </message>
    <message>
        <source>auf dem Weg</source>
        <translation>on the path</translation>
    </message>
    <message>
        <source>Wand</source>
        <translation>wall</translation>
    </message>
</context>
<context>
    <name>TLabySeite</name>
    <message>
        <source>Labyrinth</source>
        <translation>Maze</translation>
    </message>
    <message>
        <source>Neues Labyrinth</source>
        <translation>New maze</translation>
    </message>
    <message>
        <source>Labyrinth Laden</source>
        <translation>Load maze</translation>
    </message>
    <message>
        <source>Labyrinth Speichern Unter</source>
        <translation>Save maze as</translation>
    </message>
    <message>
        <source>Wand setzen oder entfernen</source>
        <translation>Set or remove a wall</translation>
    </message>
    <message>
        <source>Mann setzen oder entfernen</source>
        <translation>Place or remove the man</translation>
    </message>
    <message>
        <source>M</source>
        <extracomment>The man&apos;s initial on the tool button and in the hints (&quot;Mann (M)&quot;)</extracomment>
        <translation>M</translation>
    </message>
    <message>
        <source>Frau setzen oder entfernen</source>
        <translation>Place or remove the woman</translation>
    </message>
    <message>
        <source>F</source>
        <extracomment>The woman&apos;s initial on the tool button and in the hints (&quot;Frau (F)&quot;)</extracomment>
        <translation>W</translation>
    </message>
    <message>
        <source>Eine Lösung</source>
        <translation>One solution</translation>
    </message>
    <message>
        <source>Demonstration</source>
        <translation>Demonstration</translation>
    </message>
    <message>
        <source>Demonstration einer Lösung</source>
        <translation>Demonstration of one solution</translation>
    </message>
    <message>
        <source>Beste Lösung</source>
        <translation>Best solution</translation>
    </message>
    <message>
        <source>Demonstration der besten Lösung</source>
        <translation>Demonstration of the best solution</translation>
    </message>
    <message>
        <source>Alle Lösungen</source>
        <translation>All solutions</translation>
    </message>
    <message>
        <source>Bester Weg: Ein Weg wird nicht weiter verfolgt, wenn er länger ist als der bisher kürzeste Weg.</source>
        <translation>Best path: a path is not followed any further once it is longer than the shortest path so far.</translation>
    </message>
    <message>
        <source>Durch Anklicken Wand markieren oder markierte Wand entfernen</source>
        <translation>Click to mark a wall or to remove a marked wall</translation>
    </message>
    <message>
        <source>Es gibt keine Lösung des Labyrinthproblems</source>
        <translation>The maze has no solution</translation>
    </message>
    <message>
        <source>Durch Anklicken Mann entfernen</source>
        <translation>Click to remove the man</translation>
    </message>
    <message>
        <source>Durch Anklicken eines nicht markierten Feldes Mann setzen</source>
        <translation>Click an unmarked cell to place the man</translation>
    </message>
    <message>
        <source>Durch Anklicken Frau entfernen</source>
        <translation>Click to remove the woman</translation>
    </message>
    <message>
        <source>Durch Anklicken eines nicht markierten Feldes Frau setzen</source>
        <translation>Click an unmarked cell to place the woman</translation>
    </message>
    <message>
        <source>Durch Anklicken eines nicht markierten Feldes Mann (M) setzen</source>
        <translation>Click an unmarked cell to place the man (M)</translation>
    </message>
    <message>
        <source>Durch Anklicken Mann (M) entfernen</source>
        <translation>Click to remove the man (M)</translation>
    </message>
    <message>
        <source>Durch Anklicken eines nicht markierten Feldes Frau (F) setzen</source>
        <translation>Click an unmarked cell to place the woman (W)</translation>
    </message>
    <message>
        <source>Durch Anklicken Frau (F) entfernen</source>
        <translation>Click to remove the woman (W)</translation>
    </message>
    <message>
        <source>Mann entfernen</source>
        <translation>Remove man</translation>
    </message>
    <message>
        <source>Mann setzen</source>
        <translation>Place man</translation>
    </message>
    <message>
        <source>Frau entfernen</source>
        <translation>Remove woman</translation>
    </message>
    <message>
        <source>Frau setzen</source>
        <translation>Place woman</translation>
    </message>
    <message>
        <source>Wand entfernen</source>
        <translation>Remove wall</translation>
    </message>
    <message>
        <source>Wand setzen</source>
        <translation>Set wall</translation>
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
    <name>TMatrixReiseSeite</name>
    <message>
        <source>Reise (Matrix)</source>
        <translation>Journey (matrix)</translation>
    </message>
    <message>
        <source>Bestimmung der kürzesten Reise von Start nach Ziel</source>
        <translation>Finding the shortest journey from start to goal</translation>
    </message>
    <message>
        <source>Entfernungsmatrix</source>
        <translation>Distance matrix</translation>
    </message>
    <message>
        <source>Orte</source>
        <translation>Places</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Ziel</source>
        <translation>Goal</translation>
    </message>
    <message>
        <source>Beste Reise</source>
        <translation>Best journey</translation>
    </message>
    <message>
        <source>Demonstration</source>
        <translation>Demonstration</translation>
    </message>
    <message>
        <source>Demonstration Beste Reise</source>
        <translation>Demonstration of the best journey</translation>
    </message>
    <message>
        <source>Beste Rundreise</source>
        <translation>Best round trip</translation>
    </message>
    <message>
        <source>Demonstration beste Rundreise</source>
        <translation>Demonstration of the best round trip</translation>
    </message>
    <message>
        <source>Nächster Nachbar</source>
        <translation>Nearest neighbour</translation>
    </message>
    <message>
        <source>Demonstration Nächster Nachbar</source>
        <translation>Demonstration of the nearest neighbour rule</translation>
    </message>
    <message>
        <source>Länge des aktuellen Weges</source>
        <translation>Length of the current path</translation>
    </message>
    <message>
        <source>Bisherige kürzeste Weglänge zum Ziel</source>
        <translation>Shortest length to the goal so far</translation>
    </message>
    <message>
        <source>Entfernung löschen</source>
        <translation>Delete distance</translation>
    </message>
    <message>
        <source>Entfernung ändern</source>
        <translation>Change distance</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Da Start = Ziel, findet keine Reise statt</source>
        <translation>Start = goal, so there is no journey</translation>
    </message>
    <message>
        <source>Es gibt keine derartige Reise</source>
        <translation>There is no such journey</translation>
    </message>
    <message>
        <source>Die Nächste-Nachbar-Regel findet hier keine Rundreise</source>
        <translation>The nearest neighbour rule finds no round trip here</translation>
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
    <name>TPuzzleBest</name>
    <message>
        <source>%1 nach rechts schieben</source>
        <translation>Slide %1 right</translation>
    </message>
    <message>
        <source>%1 nach unten schieben</source>
        <translation>Slide %1 down</translation>
    </message>
    <message>
        <source>%1 nach links schieben</source>
        <translation>Slide %1 left</translation>
    </message>
    <message>
        <source>%1 nach oben schieben</source>
        <translation>Slide %1 up</translation>
    </message>
    <message>
        <source>nach rechts schieben</source>
        <translation>Slide right</translation>
    </message>
    <message>
        <source>nach unten schieben</source>
        <translation>Slide down</translation>
    </message>
    <message>
        <source>nach links schieben</source>
        <translation>Slide left</translation>
    </message>
    <message>
        <source>nach oben schieben</source>
        <translation>Slide up</translation>
    </message>
    <message>
        <source>kein Stein links vom leeren Feld</source>
        <translation>no tile left of the empty cell</translation>
    </message>
    <message>
        <source>kein Stein über dem leeren Feld</source>
        <translation>no tile above the empty cell</translation>
    </message>
    <message>
        <source>kein Stein rechts vom leeren Feld</source>
        <translation>no tile right of the empty cell</translation>
    </message>
    <message>
        <source>kein Stein unter dem leeren Feld</source>
        <translation>no tile below the empty cell</translation>
    </message>
    <message>
        <source>Rand</source>
        <translation>edge</translation>
    </message>
    <message>
        <source>Stellung schon erreicht</source>
        <translation>position reached before</translation>
    </message>
    <message>
        <source>schon erreicht</source>
        <translation>reached before</translation>
    </message>
    <message>
        <source>Zug zurück</source>
        <translation>Move taken back</translation>
    </message>
    <message>
        <source>Nächster Zug</source>
        <translation>Next move</translation>
    </message>
</context>
<context>
    <name>TPythBacktrack</name>
    <message>
        <source>%1 liefert %2</source>
        <translation>%1 yields %2</translation>
    </message>
    <message>
        <source>%1, %2 und %3 schon bekannt</source>
        <translation>%1, %2 and %3 already known</translation>
    </message>
    <message>
        <source>liefert nichts</source>
        <translation>yields nothing</translation>
    </message>
    <message>
        <source>nur %1 bekannt</source>
        <translation>only %1 known</translation>
    </message>
    <message>
        <source>zu wenig bekannt</source>
        <translation>too little known</translation>
    </message>
    <message>
        <source>kein Stück bekannt</source>
        <translation>no piece known</translation>
    </message>
    <message>
        <source>nichts bekannt</source>
        <translation>nothing known</translation>
    </message>
    <message>
        <source>Die Sätze sind in folgender
Reihenfolge anzuwenden:</source>
        <translation>Apply the theorems in the
following order:</translation>
    </message>
</context>
<context>
    <name>TPythagorasSeite</name>
    <message>
        <source>Ein gesuchtes Stück wird durch sukzessives Lösen von Gleichungen mit einer Unbekannten bestimmt.</source>
        <translation>A piece sought is found by solving equations with one unknown, one after another.</translation>
    </message>
    <message>
        <source>Pythagoras</source>
        <translation>Pythagoras</translation>
    </message>
    <message>
        <source>Zwei gegebene Stücke markieren</source>
        <translation>Mark two given pieces</translation>
    </message>
    <message>
        <source>Ein gesuchtes Stück markieren</source>
        <translation>Mark the piece sought</translation>
    </message>
    <message>
        <source>Kathete a</source>
        <translation>Leg a</translation>
    </message>
    <message>
        <source>Kathete b</source>
        <translation>Leg b</translation>
    </message>
    <message>
        <source>Hypotenuse c</source>
        <translation>Hypotenuse c</translation>
    </message>
    <message>
        <source>Höhe h</source>
        <translation>Height h</translation>
    </message>
    <message>
        <source>Hypotenusenabschnitt p</source>
        <translation>Hypotenuse segment p</translation>
    </message>
    <message>
        <source>Hypotenusenabschnitt q</source>
        <translation>Hypotenuse segment q</translation>
    </message>
    <message>
        <source>Beste Lösung</source>
        <translation>Best solution</translation>
    </message>
    <message>
        <source>Demonstration</source>
        <translation>Demonstration</translation>
    </message>
    <message>
        <source>Es gibt keine Lösung</source>
        <translation>There is no solution</translation>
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
    <name>TReiseBacktrack</name>
    <message>
        <source>von Ort %1 nach Ort %2, Entfernung %3</source>
        <translation>from place %1 to place %2, distance %3</translation>
    </message>
    <message>
        <source>von Ort %1 nach Ort %2</source>
        <translation>from place %1 to place %2</translation>
    </message>
    <message>
        <source>derselbe Ort</source>
        <translation>the same place</translation>
    </message>
    <message>
        <source>derselbe</source>
        <translation>same</translation>
    </message>
    <message>
        <source>schon besucht</source>
        <translation>visited already</translation>
    </message>
    <message>
        <source>besucht</source>
        <translation>visited</translation>
    </message>
    <message>
        <source>keine direkte Verbindung</source>
        <translation>no direct connection</translation>
    </message>
    <message>
        <source>keine Straße</source>
        <translation>no road</translation>
    </message>
</context>
<context>
    <name>TRoemVerbundOne</name>
    <message>
        <source>Fliese %1 × %2 bei (%3, %4)</source>
        <translation>Tile %1 × %2 at (%3, %4)</translation>
    </message>
    <message>
        <source>nicht ausgewählt</source>
        <translation>not selected</translation>
    </message>
    <message>
        <source>nicht gewählt</source>
        <translation>unselected</translation>
    </message>
    <message>
        <source>passt nicht hin</source>
        <translation>does not fit</translation>
    </message>
    <message>
        <source>passt nicht</source>
        <translation>no fit</translation>
    </message>
    <message>
        <source>Fuge länger als %1</source>
        <translation>joint longer than %1</translation>
    </message>
    <message>
        <source>Fuge zu lang</source>
        <translation>joint too long</translation>
    </message>
    <message>
        <source>Kreuzfuge</source>
        <translation>cross joint</translation>
    </message>
</context>
<context>
    <name>TRoemischSeite</name>
    <message>
        <source>Verbund</source>
        <translation>Tiling</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Die Terrasse soll mit Fliesen aus der 
nebenstehenden Auswahl
im römischen Verbund gefliest werden, d. h. 
keine Fuge darf länger als 140 sein 
und es dürfen keine Kreuzfugen entstehen.</source>
        <translation>The terrace is to be tiled in a Roman bond with tiles from the selection beside it, i.e. no joint may be longer than 140 and there must be no cross joints.</translation>
    </message>
    <message>
        <source>Eine Lösung</source>
        <translation>One solution</translation>
    </message>
    <message>
        <source>Demonstration</source>
        <translation>Demonstration</translation>
    </message>
    <message>
        <source>Demonstration einer Lösung</source>
        <translation>Demonstration of one solution</translation>
    </message>
    <message>
        <source>Bitte warten</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>Es gibt keine Lösung</source>
        <translation>There is no solution</translation>
    </message>
</context>
<context>
    <name>TRucksackAll</name>
    <message>
        <source>Geschenk %1</source>
        <translation>Gift %1</translation>
    </message>
    <message>
        <source>schon im Rucksack</source>
        <translation>already in the knapsack</translation>
    </message>
    <message>
        <source>schon drin</source>
        <translation>already in</translation>
    </message>
    <message>
        <source>Nummer kleiner als %1</source>
        <translation>number lower than %1</translation>
    </message>
    <message>
        <source>kleinere Nr.</source>
        <translation>lower no.</translation>
    </message>
    <message>
        <source>zu schwer: %1 + %2 &gt; %3</source>
        <translation>too heavy: %1 + %2 &gt; %3</translation>
    </message>
    <message>
        <source>zu schwer</source>
        <translation>too heavy</translation>
    </message>
    <message>
        <source>Die bisherige optimale Geschenke-Auswahl sieht so aus:</source>
        <translation>The best selection of gifts so far is:</translation>
    </message>
    <message>
        <source>Die aktuelle Geschenke-Auswahl sieht so aus:</source>
        <translation>The current selection of gifts is:</translation>
    </message>
    <message>
        <source>Die optimale Geschenke-Auswahl sieht so aus:</source>
        <translation>The optimal selection of gifts is:</translation>
    </message>
    <message>
        <source>Geschenk: %1</source>
        <translation>Gift: %1</translation>
    </message>
    <message>
        <source>Wert: %1</source>
        <translation>Value: %1</translation>
    </message>
    <message>
        <source>Gewicht: %1</source>
        <translation>Weight: %1</translation>
    </message>
</context>
<context>
    <name>TRucksackSeite</name>
    <message>
        <source>Rucksack</source>
        <translation>Knapsack</translation>
    </message>
    <message>
        <source>Höchstgewicht</source>
        <translation>Max. weight</translation>
    </message>
    <message>
        <source>Beste Lösung</source>
        <translation>Best solution</translation>
    </message>
    <message>
        <source>Demonstration</source>
        <translation>Demonstration</translation>
    </message>
    <message>
        <source>Es soll ein möglichst wertvoller Rucksack gepackt werden, ohne das Höchstgewicht zu überschreiten. Kein Geschenk darf mehr als einmal benutzt werden.</source>
        <translation>A knapsack as valuable as possible is to be packed without exceeding the maximum weight. No gift may be used more than once.</translation>
    </message>
    <message>
        <source>Eintrag löschen</source>
        <translation>Delete entry</translation>
    </message>
    <message>
        <source>Eintrag ändern</source>
        <translation>Change entry</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Gewicht</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Es gibt keine Lösung</source>
        <translation>There is no solution</translation>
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
    <name>TSchiebepuzzleSeite</name>
    <message>
        <source>Puzzle</source>
        <translation>Puzzle</translation>
    </message>
    <message>
        <source>Mischen</source>
        <translation>Shuffle</translation>
    </message>
    <message>
        <source>Mischen der zahlen im Gitter</source>
        <translation>Shuffle the numbers in the grid</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Setzen der Zielstellung</source>
        <translation>Set the goal position</translation>
    </message>
    <message>
        <source>Beste Lösung</source>
        <translation>Best solution</translation>
    </message>
    <message>
        <source>Demonstration</source>
        <translation>Demonstration</translation>
    </message>
    <message>
        <source>Demonstration der besten Lösung</source>
        <translation>Demonstration of the best solution</translation>
    </message>
    <message>
        <source>Ausführen</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Durch Schieben eines Feldes auf das jeweils leere Feld muss
folgende Stellung erreicht werden:
1  2  3
4  5
Die Nachbarfelder werden in der Reihenfolge links, oben, 
rechts, unten verwendet.
Ein Zug wird zurückgenommen, wenn
- alle Nachbarfelder berücksichtugt wurden,
- eine Spielstellung bereits erreicht wurde,
- die Anzahl der Züge größer ist als die Anzahl der Züge 
  einer bereits gefundenen Lösung.</source>
        <translation>By sliding a tile onto the empty cell each time, this position must be reached:
1  2  3
4  5
The neighbouring cells are used in the order left, above, right, below.
A move is taken back when
- all neighbouring cells have been tried,
- a position has been reached before,
- the number of moves is greater than that of a solution already found.</translation>
    </message>
    <message>
        <source>Feld leeren</source>
        <translation>Clear cell</translation>
    </message>
    <message>
        <source>Zahl eingeben</source>
        <translation>Enter number</translation>
    </message>
    <message>
        <source>Zielstellung setzen</source>
        <translation>Set goal position</translation>
    </message>
    <message>
        <source>Das Puzzle ist bereits fertig</source>
        <translation>The puzzle is solved already</translation>
    </message>
    <message>
        <source>Dieses Puzzle ist nicht lösbar</source>
        <translation>This puzzle cannot be solved</translation>
    </message>
    <message>
        <source>Es kann dauern</source>
        <translation>This may take a while</translation>
    </message>
    <message>
        <source>Dieses Puzzle kann ich nicht lösen</source>
        <translation>I cannot solve this puzzle</translation>
    </message>
    <message>
        <source>%1 schieben</source>
        <translation>Slide %1</translation>
    </message>
</context>
<context>
    <name>TSchlechtGutOne</name>
    <message>
        <source>Ein Guter setzt vom linken zum rechten Ufer über</source>
        <translation>A good one crosses from the left to the right bank</translation>
    </message>
    <message>
        <source>Ein Guter setzt vom rechten zum linken Ufer über</source>
        <translation>A good one crosses from the right to the left bank</translation>
    </message>
    <message>
        <source>Zwei Gute setzen vom linken zum rechten Ufer über</source>
        <translation>Two good ones cross from the left to the right bank</translation>
    </message>
    <message>
        <source>Zwei Gute setzen vom rechten zum linken Ufer über</source>
        <translation>Two good ones cross from the right to the left bank</translation>
    </message>
    <message>
        <source>Ein Schlechter setzt vom linken zum rechten Ufer über</source>
        <translation>A scoundrel crosses from the left to the right bank</translation>
    </message>
    <message>
        <source>Ein Schlechter setzt vom rechten zum linken Ufer über</source>
        <translation>A scoundrel crosses from the right to the left bank</translation>
    </message>
    <message>
        <source>Zwei Schlechte setzen vom linken zum rechten Ufer über</source>
        <translation>Two scoundrels cross from the left to the right bank</translation>
    </message>
    <message>
        <source>Zwei Schlechte setzen vom rechten zum linken Ufer über</source>
        <translation>Two scoundrels cross from the right to the left bank</translation>
    </message>
    <message>
        <source>Ein Guter und ein Schlechter setzen vom linken zum rechten Ufer über</source>
        <translation>A good one and a scoundrel cross from the left to the right bank</translation>
    </message>
    <message>
        <source>Ein Guter und ein Schlechter setzen vom rechten zum linken Ufer über</source>
        <translation>A good one and a scoundrel cross from the right to the left bank</translation>
    </message>
    <message>
        <source>nicht genug am Ufer des Boots</source>
        <translation>not enough of them on the boat&apos;s bank</translation>
    </message>
    <message>
        <source>zu wenige</source>
        <translation>too few</translation>
    </message>
    <message>
        <source>die Schlechten wären in der Überzahl</source>
        <translation>the scoundrels would outnumber the good ones</translation>
    </message>
    <message>
        <source>Überzahl</source>
        <translation>outnumbered</translation>
    </message>
    <message>
        <source>diesen Zustand gab es schon</source>
        <translation>this state was there before</translation>
    </message>
    <message>
        <source>schon da</source>
        <translation>seen before</translation>
    </message>
    <message>
        <source>Linkes Ufer	Rechtes Ufer</source>
        <extracomment>Heading of the bank memo. The right bank&apos;s heading must reach the second tab stop (just inside &quot;GGG SS B&quot;): one tab after a left heading wider than that, two after a narrower one.</extracomment>
        <translation>Left bank		Right bank</translation>
    </message>
</context>
<context>
    <name>TSchlechteSeite</name>
    <message>
        <source>Schlechte und Gute</source>
        <translation>River crossing</translation>
    </message>
    <message>
        <source>Eine Lösung</source>
        <translation>One solution</translation>
    </message>
    <message>
        <source>Demonstration</source>
        <translation>Demonstration</translation>
    </message>
    <message>
        <source>Drei Schlechte (S) und drei Gute (G) wollen in einem Boot (B), welches nur zwei Personen Platz bietet, einen Fluss überqueren.</source>
        <translation>Three scoundrels (S) and three good ones (G) want to cross a river in a boat (B) that has room for two persons only.</translation>
    </message>
    <message>
        <source>An keinem Ufer darf die Anzahl der Schlechten die Anzahl der Guten übertreffen.</source>
        <translation>On neither bank may the scoundrels outnumber the good ones.</translation>
    </message>
    <message>
        <source>Es gibt keine Lösung</source>
        <translation>There is no solution</translation>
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
    <name>TSpannbaum</name>
    <message>
        <source>Der Graph ist nicht zusammenhängend</source>
        <translation>The graph is not connected</translation>
    </message>
</context>
<context>
    <name>TSpringerAll</name>
    <message>
        <source>Springer %1 nach links, %2 nach oben</source>
        <translation>Knight %1 left, %2 up</translation>
    </message>
    <message>
        <source>Springer %1 nach links, %2 nach unten</source>
        <translation>Knight %1 left, %2 down</translation>
    </message>
    <message>
        <source>Springer %1 nach rechts, %2 nach oben</source>
        <translation>Knight %1 right, %2 up</translation>
    </message>
    <message>
        <source>Springer %1 nach rechts, %2 nach unten</source>
        <translation>Knight %1 right, %2 down</translation>
    </message>
    <message>
        <source>Springer auf %1</source>
        <translation>Knight on %1</translation>
    </message>
    <message>
        <source>Springer nach %1</source>
        <translation>Knight to %1</translation>
    </message>
    <message>
        <source>außerhalb des Bretts</source>
        <translation>off the board</translation>
    </message>
    <message>
        <source>außerhalb</source>
        <translation>off board</translation>
    </message>
    <message>
        <source>schon besucht</source>
        <translation>already visited</translation>
    </message>
    <message>
        <source>besucht</source>
        <translation>visited</translation>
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
    <name>TSudoku</name>
    <message>
        <source>Paar %1 in der %2. Spalte. In den restlichen Feldern dieser Spalte werden alle Paarzahlen (rot markiert) entfernt (Naked Pair)/(Line Reduction).</source>
        <translation>Pair %1 in column %2. All digits of the pair (marked red) are removed from the other cells of this column (Naked Pair)/(Line Reduction).</translation>
    </message>
    <message>
        <source>Paar %1 in der %2. Zeile. In den restlichen Feldern dieser Zeile werden alle Paarzahlen (rot markiert) entfernt (Naked Pair)/(Line Reduction).</source>
        <translation>Pair %1 in row %2. All digits of the pair (marked red) are removed from the other cells of this row (Naked Pair)/(Line Reduction).</translation>
    </message>
    <message>
        <source>Paar %1 im %2. Block. In den restlichen Feldern dieses Blocks werden alle Paarzahlen (rot markiert) entfernt (Naked Pair)/(Box Reduction).</source>
        <translation>Pair %1 in box %2. All digits of the pair (marked red) are removed from the other cells of this box (Naked Pair)/(Box Reduction).</translation>
    </message>
    <message>
        <source>Tripel %1 in der %2. Spalte. In den restlichen Feldern dieser Spalte werden alle Tripelzahlen (rot markiert) entfernt (Naked Triple)/(Line Reduction).</source>
        <translation>Triple %1 in column %2. All digits of the triple (marked red) are removed from the other cells of this column (Naked Triple)/(Line Reduction).</translation>
    </message>
    <message>
        <source>Tripel %1 in der %2. Zeile. In den restlichen Feldern dieser Zeile werden alle Tripelzahlen (rot markiert) entfernt (Naked Triple)/(Line Reduction).</source>
        <translation>Triple %1 in row %2. All digits of the triple (marked red) are removed from the other cells of this row (Naked Triple)/(Line Reduction).</translation>
    </message>
    <message>
        <source>Tripel %1 im %2. Block. In den restlichen Feldern dieses Blocks werden alle Tripelzahlen (rot markiert) entfernt (Naked Triple)/(Box Reduction).</source>
        <translation>Triple %1 in box %2. All digits of the triple (marked red) are removed from the other cells of this box (Naked Triple)/(Box Reduction).</translation>
    </message>
    <message>
        <source>Quadrupel %1 in der %2. Spalte. In den restlichen Feldern dieser Spalte werden alle Quadrupelzahlen (rot markiert) entfernt (Naked Quad)/(Line Reduction).</source>
        <translation>Quad %1 in column %2. All digits of the quad (marked red) are removed from the other cells of this column (Naked Quad)/(Line Reduction).</translation>
    </message>
    <message>
        <source>Quadrupel %1 in der %2. Zeile. In den restlichen Feldern dieser Zeile werden alle Quadrupelzahlen (rot markiert) entfernt (Naked Quad)/(Line Reduction).</source>
        <translation>Quad %1 in row %2. All digits of the quad (marked red) are removed from the other cells of this row (Naked Quad)/(Line Reduction).</translation>
    </message>
    <message>
        <source>Quadrupel %1 im %2. Block. In den restlichen Feldern dieses Blocks werden alle Quadrupelzahlen (rot markiert) entfernt (Naked Quad)/(Box Reduction).</source>
        <translation>Quad %1 in box %2. All digits of the quad (marked red) are removed from the other cells of this box (Naked Quad)/(Box Reduction).</translation>
    </message>
    <message>
        <source>Verstecktes Paar %1 in der %2.Spalte. Nicht zu diesem Paar gehörende Zahlen (rot markiert) werden entfernt (Hidden Pair ).</source>
        <translation>Hidden pair %1 in column %2. Digits not belonging to this pair (marked red) are removed (Hidden Pair).</translation>
    </message>
    <message>
        <source>Verstecktes Paar %1 in der %2.Zeile. Nicht zu diesem Paar gehörende Zahlen (rot markiert) werden entfernt (Hidden Pair ).</source>
        <translation>Hidden pair %1 in row %2. Digits not belonging to this pair (marked red) are removed (Hidden Pair).</translation>
    </message>
    <message>
        <source>Verstecktes Paar %1 im %2.Block. Nicht zu diesem Paar gehörende Zahlen (rot markiert) werden entfernt (Hidden Pair ).</source>
        <translation>Hidden pair %1 in box %2. Digits not belonging to this pair (marked red) are removed (Hidden Pair).</translation>
    </message>
    <message>
        <source>Verstecktes Tripel %1 in der %2.Spalte. Nicht zu diesem Tripel gehörende Zahlen (rot markiert) werden entfernt (Hidden Triple ).</source>
        <translation>Hidden triple %1 in column %2. Digits not belonging to this triple (marked red) are removed (Hidden Triple).</translation>
    </message>
    <message>
        <source>Verstecktes Tripel %1 in der %2.Zeile. Nicht zu diesem Tripel gehörende Zahlen (rot markiert) werden entfernt (Hidden Triple ).</source>
        <translation>Hidden triple %1 in row %2. Digits not belonging to this triple (marked red) are removed (Hidden Triple).</translation>
    </message>
    <message>
        <source>Verstecktes Tripel %1 im %2.Block. Nicht zu diesem Tripel gehörende Zahlen (rot markiert) werden entfernt (Hidden Triple ).</source>
        <translation>Hidden triple %1 in box %2. Digits not belonging to this triple (marked red) are removed (Hidden Triple).</translation>
    </message>
    <message>
        <source>Verstecktes Quadrupel %1 in der %2.Spalte. Nicht zu diesem Quadrupel gehörende Zahlen (rot markiert) werden entfernt (Hidden Quad ).</source>
        <translation>Hidden quad %1 in column %2. Digits not belonging to this quad (marked red) are removed (Hidden Quad).</translation>
    </message>
    <message>
        <source>Verstecktes Quadrupel %1 in der %2.Zeile. Nicht zu diesem Quadrupel gehörende Zahlen (rot markiert) werden entfernt (Hidden Quad ).</source>
        <translation>Hidden quad %1 in row %2. Digits not belonging to this quad (marked red) are removed (Hidden Quad).</translation>
    </message>
    <message>
        <source>Verstecktes Quadrupel %1 im %2.Block. Nicht zu diesem Quadrupel gehörende Zahlen (rot markiert) werden entfernt (Hidden Quad ).</source>
        <translation>Hidden quad %1 in box %2. Digits not belonging to this quad (marked red) are removed (Hidden Quad).</translation>
    </message>
    <message>
        <source>Spaltenuntersuchung: Einziger Kandidat %1 in der Spalte %2 wird im Feld (%3/%4) gesetzt (Hidden Single).</source>
        <translation>Column check: the only candidate %1 in column %2 is placed in cell (%3/%4) (Hidden Single).</translation>
    </message>
    <message>
        <source>Zeilenuntersuchung: Einziger Kandidat %1 in der Zeile %2 wird im Feld (%3/%4) gesetzt (Hidden Single).</source>
        <translation>Row check: the only candidate %1 in row %2 is placed in cell (%3/%4) (Hidden Single).</translation>
    </message>
    <message>
        <source>Blockuntersuchung: Einziger Kandidat %1 im Block %2 wird im Feld (%3/%4) gesetzt (Hidden Single).</source>
        <translation>Box check: the only candidate %1 in box %2 is placed in cell (%3/%4) (Hidden Single).</translation>
    </message>
    <message>
        <source>Zwilling %1 in der %2. Spalte im Block %3 vorhanden. %1 wird außerhalb des Blocks in dieser Spalte (rot markiert) entfernt (Pointing Pair).</source>
        <translation>Pair of %1 in column %2 within box %3. %1 is removed from this column outside the box (marked red) (Pointing Pair).</translation>
    </message>
    <message>
        <source>Zwilling %1 in der %2. Zeile im Block %3 vorhanden. %1 wird außerhalb des Blocks in dieser Zeile (rot markiert) entfernt (Pointing Pair).</source>
        <translation>Pair of %1 in row %2 within box %3. %1 is removed from this row outside the box (marked red) (Pointing Pair).</translation>
    </message>
    <message>
        <source>Drilling %1 in der %2. Spalte im Block %3 vorhanden. %1 wird außerhalb des Blocks in dieser Spalte (rot markiert) entfernt (Pointing Triple).</source>
        <translation>Triple of %1 in column %2 within box %3. %1 is removed from this column outside the box (marked red) (Pointing Triple).</translation>
    </message>
    <message>
        <source>Drilling %1 in der %2. Zeile im Block %3 vorhanden. %1 wird außerhalb des Blocks in dieser Zeile (rot markiert) entfernt (Pointing Triple).</source>
        <translation>Triple of %1 in row %2 within box %3. %1 is removed from this row outside the box (marked red) (Pointing Triple).</translation>
    </message>
    <message>
        <source>Isolierter Kandidat %1 wird im Feld (%2/%3) gesetzt (Naked Single).</source>
        <translation>Sole candidate %1 is placed in cell (%2/%3) (Naked Single).</translation>
    </message>
    <message>
        <source>Single-Cycle mit der Zahl %1. Daher kann %1 an der/den rot markierten Stelle/Stellen gelöscht werden.</source>
        <translation>Single cycle with the digit %1. Therefore %1 can be removed from the cell(s) marked red.</translation>
    </message>
    <message>
        <source>Rechtwinkliges Y-Wing mit den Paaren %1, %2 und %3. Deshalb kann %4 im Feld (%5/%6) gelöscht werden.</source>
        <translation>Right-angled Y-Wing with the pairs %1, %2 and %3. Therefore %4 can be removed from cell (%5/%6).</translation>
    </message>
    <message>
        <source>Schiefes Y-Wing mit den Paaren %1, %2 und %3. Deshalb kann %4 (rot markiert) gelöscht werden.</source>
        <translation>Skewed Y-Wing with the pairs %1, %2 and %3. Therefore %4 (marked red) can be removed.</translation>
    </message>
    <message>
        <source>Mögliche Kandidaten wurden ermittelt</source>
        <translation>The possible candidates have been found</translation>
    </message>
    <message>
        <source>Dieses Sudoku hat keine Lösung.</source>
        <translation>This Sudoku has no solution.</translation>
    </message>
    <message>
        <source>Dieses Sudoku kann ich noch nicht lösen</source>
        <translation>I cannot solve this Sudoku yet</translation>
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
    <name>TSudokuBackAll</name>
    <message>
        <source>Backtracking: %1 wird im Feld (%2/%3) gesetzt</source>
        <translation>Backtracking: %1 is placed in cell (%2/%3)</translation>
    </message>
    <message>
        <source>Backtracking: Zug im Feld (%1/%2) wird rückgängig gemacht</source>
        <translation>Backtracking: the move in cell (%1/%2) is taken back</translation>
    </message>
    <message>
        <source>Die Eingabe enthält in der Spalte %1 unzulässige Doppelungen</source>
        <translation>The input holds a digit twice in column %1</translation>
    </message>
    <message>
        <source>Die Eingabe enthält in der Zeile %1 unzulässige Doppelungen</source>
        <translation>The input holds a digit twice in row %1</translation>
    </message>
    <message>
        <source>Die Eingabe enthält im Block %1 unzulässige Doppelungen</source>
        <translation>The input holds a digit twice in box %1</translation>
    </message>
    <message>
        <source>%1 in Feld (%2/%3)</source>
        <translation>%1 in cell (%2/%3)</translation>
    </message>
    <message>
        <source>kein Kandidat dieses Feldes</source>
        <translation>not a candidate of this cell</translation>
    </message>
    <message>
        <source>kein Kandidat</source>
        <translation>no candidate</translation>
    </message>
    <message>
        <source>ließe ein Feld ohne Kandidaten</source>
        <translation>would leave a cell without candidates</translation>
    </message>
    <message>
        <source>leert ein Feld</source>
        <translation>empties a cell</translation>
    </message>
</context>
<context>
    <name>TSudokuGenerator</name>
    <message>
        <source>In einem gelösten Sudoku werden zunächst zufällig 3 Zahlen gelöscht, da dieses Sudoku
in jedem Fall eindeutig lösbar ist. Danach werden schrittweise weitere Zahlen zufällig gelöscht.
Nach jedem Löschen wird mit dem implementierten Lösungsalgorithmus geprüft, 
ob das entstandene Sudoku eindeutig lösbar ist. Ist dies nicht der Fall, wird das Löschen der Zahl 
rückgängig gemacht. Dies wird solange fortgesetzt, bis insgesamt 50 - 58 Zahlen gelöscht wurden.
Danach wird eine zufällige Auswahl aus folgenden Operationen gewählt:
 - Vertauschen von Zeilen und Spalten innerhalb eines Blocks,
 - Spiegeln an der mittleren Waagerechten , an der mittleren Senkrechten und den
   beiden Diagonalen,
 - Vertauschen von Zahlenpaaren.

Während der Anwendung des Lösungsalgorithmus wird festgehalten, welche Teillösungsschritte
benutzt werden. Danach bestimmt sich der Schwierigkeitsgrad des Sudokus.</source>
        <translation>From a solved Sudoku, 3 digits are first deleted at random, as such a Sudoku
is always uniquely solvable. Then further digits are deleted at random, one at a time.
After each deletion the implemented solving algorithm checks
whether the Sudoku is still uniquely solvable. If it is not, the deletion of the digit
is undone. This goes on until 50 - 58 digits in all have been deleted.
Then a random selection of the following operations is applied:
 - swapping rows and columns within a band of boxes,
 - mirroring at the horizontal middle line, at the vertical middle line and at the
   two diagonals,
 - swapping pairs of digits.

While the solving algorithm runs, it records which partial solving steps
are used. These determine the level of difficulty of the Sudoku.</translation>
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
</context>
<context>
    <name>TSudokuSeite</name>
    <message>
        <source>Sudoku</source>
        <translation>Sudoku</translation>
    </message>
    <message>
        <source>Sudoku-Feld</source>
        <translation>Sudoku grid</translation>
    </message>
    <message>
        <source>Ziffer löschen</source>
        <translation>Delete digit</translation>
    </message>
    <message>
        <source>Ziffer eingeben</source>
        <translation>Enter digit</translation>
    </message>
    <message>
        <source>Sudoku löschen</source>
        <translation>Clear Sudoku</translation>
    </message>
    <message>
        <source>Sudoku laden</source>
        <translation>Open Sudoku</translation>
    </message>
    <message>
        <source>Sudoku speichern</source>
        <translation>Save Sudoku</translation>
    </message>
    <message>
        <source>Sudoku zurücksetzen</source>
        <translation>Reset Sudoku</translation>
    </message>
    <message>
        <source>Sudoku erzeugen</source>
        <translation>Generate Sudoku</translation>
    </message>
    <message>
        <source>Schwierigkeitsgrad des erzeugten Sudokus</source>
        <translation>Level of difficulty of the generated Sudoku</translation>
    </message>
    <message>
        <source>Erläuterung</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>Erläuterung des Generator-Algorithmus</source>
        <translation>Explanation of the generator algorithm</translation>
    </message>
    <message>
        <source>Arbeitsblatt</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <source>Sudokus für ein Arbeitsblatt erzeugen und drucken</source>
        <translation>Generate and print Sudokus for a worksheet</translation>
    </message>
    <message>
        <source>Eine Lösung</source>
        <translation>One solution</translation>
    </message>
    <message>
        <source>Demonstration</source>
        <translation>Demonstration</translation>
    </message>
    <message>
        <source>Kombinatorik und ggf. Backtracking</source>
        <translation>Logic, then backtracking if needed</translation>
    </message>
    <message>
        <source>Nur Backtracking</source>
        <translation>Backtracking only</translation>
    </message>
    <message>
        <source>Anzahl der Versuchszüge beim Backtracking</source>
        <translation>Number of trial moves in the backtracking</translation>
    </message>
    <message>
        <source>Vorgehensweise beim Backtracking</source>
        <translation>Order of the backtracking</translation>
    </message>
    <message>
        <source>Spaltenweise</source>
        <translation>Column by column</translation>
    </message>
    <message>
        <source>Zeilenweise</source>
        <translation>Row by row</translation>
    </message>
    <message>
        <source>Blockweise</source>
        <translation>Box by box</translation>
    </message>
    <message>
        <source>Wenigste Kandidaten zuerst</source>
        <translation>Fewest candidates first</translation>
    </message>
    <message>
        <source>Die Vorgehensweise kann u.U. erhebliche Auswirkungen auf die Laufzeit haben.</source>
        <translation>The order can have a considerable effect on the running time.</translation>
    </message>
    <message>
        <source>Blocknummerierung:</source>
        <translation>Box numbering:</translation>
    </message>
    <message>
        <source>Implementierte Methoden:</source>
        <translation>Implemented methods:</translation>
    </message>
    <message>
        <source>Naked Single/Pair/Triple/Quad,</source>
        <translation>Naked single/pair/triple/quad,</translation>
    </message>
    <message>
        <source>Hidden Single/Pair/Triple/Quad,</source>
        <translation>Hidden single/pair/triple/quad,</translation>
    </message>
    <message>
        <source>Pointing Pair/Triple,</source>
        <translation>Pointing pair/triple,</translation>
    </message>
    <message>
        <source>Single-Cycle,</source>
        <translation>Single cycle,</translation>
    </message>
    <message>
        <source>Kandidatenfeld</source>
        <translation>Candidate grid</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Bitte warten</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>Ganze Zahlen zwischen 1 und 9 eingeben</source>
        <translation>Enter whole numbers between 1 and 9</translation>
    </message>
    <message>
        <source>Es sind keine Eingaben vorhanden</source>
        <translation>Nothing has been entered</translation>
    </message>
    <message>
        <source>Dieses Sudoku ist nicht eindeutig lösbar - wollen Sie eine 2.Lösung sehen?</source>
        <translation>This Sudoku has more than one solution - do you want to see a second one?</translation>
    </message>
    <message>
        <source>Schwierigkeitsgrad</source>
        <translation>Level of difficulty</translation>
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
    <name>TZahlOne</name>
    <message>
        <source>Ziffer %1 an Stelle %2</source>
        <translation>Digit %1 at position %2</translation>
    </message>
    <message>
        <source>schon benutzt</source>
        <translation>already used</translation>
    </message>
    <message>
        <source>benutzt</source>
        <translation>used</translation>
    </message>
    <message>
        <source>%1 ist nicht durch %2 teilbar</source>
        <translation>%1 is not divisible by %2</translation>
    </message>
    <message>
        <source>nicht teilbar</source>
        <translation>not divisible</translation>
    </message>
</context>
<context>
    <name>TZahlSeite</name>
    <message>
        <source>Zahl</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Eine Lösung</source>
        <translation>One solution</translation>
    </message>
    <message>
        <source>Demonstration</source>
        <translation>Demonstration</translation>
    </message>
    <message>
        <source>Gesucht ist eine Zahl - bestehend aus den Ziffern 1 bis 9 - , bei der die Zahl, die aus den ersten i Ziffern gebildet werden kann, durch i teilbar ist (i = 1 bis 9).</source>
        <translation>Wanted is a number - made of the digits 1 to 9 - in which the number formed by the first i digits is divisible by i (i = 1 to 9).</translation>
    </message>
    <message>
        <source>Es gibt keine Lösung</source>
        <translation>There is no solution</translation>
    </message>
</context>
<context>
    <name>befehlszeile</name>
    <message>
        <source>Unbekannte Option &quot;%1&quot;</source>
        <translation>Unknown option &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Unbekannte Sprache &quot;%1&quot; (de oder en)</source>
        <translation>Unknown language &quot;%1&quot; (de or en)</translation>
    </message>
    <message>
        <source>Mehr dazu: knobelwerk --help</source>
        <translation>More: knobelwerk --help</translation>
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
        <translation>Usage: knobelwerk [OPTION] [FILE...]
Knobelwerk shows backtracking at work on puzzles.

Every file given is opened on its page: mazes (.lab), Sudokus (.sud)
and graphs (.gph); a file without an extension is recognised by its content.

  -h, --help          show this help and exit
  -v, --version       show the version and exit
  --sprache de|en     start in this language (German or English)
</translation>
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
    <name>graphReise</name>
    <message>
        <source>Knoten %1</source>
        <translation>Node %1</translation>
    </message>
    <message>
        <source>Kante %1–%2</source>
        <translation>Edge %1–%2</translation>
    </message>
    <message>
        <source>derselbe Knoten</source>
        <translation>the same node</translation>
    </message>
    <message>
        <source>derselbe</source>
        <translation>same</translation>
    </message>
    <message>
        <source>%1 und %2 sind nicht verbunden</source>
        <translation>%1 and %2 are not connected</translation>
    </message>
    <message>
        <source>keine Kante</source>
        <translation>no edge</translation>
    </message>
    <message>
        <source>%1 schon besucht</source>
        <translation>%1 visited already</translation>
    </message>
    <message>
        <source>besucht</source>
        <translation>visited</translation>
    </message>
    <message>
        <source>Kante schon benutzt</source>
        <translation>edge used already</translation>
    </message>
    <message>
        <source>benutzt</source>
        <translation>used</translation>
    </message>
    <message>
        <source>Es gibt keine Eulerlinie</source>
        <translation>There is no Euler path</translation>
    </message>
</context>
<context>
    <name>laby</name>
    <message>
        <source>Es fehlt die Frau</source>
        <translation>The woman is missing</translation>
    </message>
    <message>
        <source>Es fehlt der Mann</source>
        <translation>The man is missing</translation>
    </message>
</context>
<context>
    <name>labyDatei</name>
    <message>
        <source>Labyrinth</source>
        <translation>maze</translation>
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
    <name>matrixReise</name>
    <message>
        <source>nach %1- Ziel erreicht- kürzerer Weg</source>
        <translation>to %1- goal reached- shorter path</translation>
    </message>
    <message>
        <source>nach %1- Ziel erreicht</source>
        <translation>to %1- goal reached</translation>
    </message>
    <message>
        <source>von %1</source>
        <translation>from %1</translation>
    </message>
    <message>
        <source>nach %1</source>
        <translation>to %1</translation>
    </message>
    <message>
        <source>In Zelle [%1,%2] der Entfernungsmatrix darf nur eine 0 stehen</source>
        <translation>Cell [%1,%2] of the distance matrix may only hold a 0</translation>
    </message>
    <message>
        <source>In Zelle [%1,%2] der Entfernungsmatrix darf nur eine ganze Zahl von 1 bis 9999 stehen</source>
        <translation>Cell [%1,%2] of the distance matrix may only hold a whole number from 1 to 9999</translation>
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
    <name>naechsterNachbar</name>
    <message>
        <source>Nächster Nachbar: Länge %1, kürzeste Rundreise: %2 (gleich lang)</source>
        <translation>Nearest neighbour: length %1, shortest round trip: %2 (equally long)</translation>
    </message>
    <message>
        <source>Nächster Nachbar: Länge %1, kürzeste Rundreise: %2 (%3 % länger)</source>
        <translation>Nearest neighbour: length %1, shortest round trip: %2 (%3 % longer)</translation>
    </message>
</context>
<context>
    <name>pythagoras</name>
    <message>
        <source>Es müssen genau zwei Stücke gegeben sein</source>
        <translation>Exactly two pieces must be given</translation>
    </message>
    <message>
        <source>Ein gegebenes Stück muss nicht gesucht werden</source>
        <translation>A given piece need not be sought</translation>
    </message>
</context>
<context>
    <name>rucksack</name>
    <message>
        <source>Für das Höchstgewicht sind nur ganze Zahlen von 1 bis 9999 zugelassen</source>
        <translation>Only whole numbers from 1 to 9999 are allowed for the maximum weight</translation>
    </message>
    <message>
        <source>Für den Wert sind nur ganze Zahlen von 1 bis 255 zugelassen</source>
        <translation>Only whole numbers from 1 to 255 are allowed for the value</translation>
    </message>
    <message>
        <source>Für das Gewicht sind nur ganze Zahlen von 1 bis 255 zugelassen</source>
        <translation>Only whole numbers from 1 to 255 are allowed for the weight</translation>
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
<context>
    <name>sudokuBlatt</name>
    <message>
        <source>Nr. %1</source>
        <translation>No. %1</translation>
    </message>
    <message>
        <source>Nr. %1 – %2</source>
        <translation>No. %1 – %2</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Klasse:</source>
        <translation>Class:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation>any level</translation>
    </message>
    <message>
        <source>Blatt %1 – %2</source>
        <translation>Sheet %1 – %2</translation>
    </message>
    <message>
        <source>Blatt %1 – %2, mit Raten</source>
        <translation>Sheet %1 – %2, with guessing</translation>
    </message>
    <message>
        <source>Sudoku – Lösungen</source>
        <translation>Sudoku – Solutions</translation>
    </message>
    <message>
        <source>Sudoku</source>
        <translation>Sudoku</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Sudoku-Arbeitsblatt</source>
        <translation>Sudoku worksheet</translation>
    </message>
</context>
<context>
    <name>sudokuDatei</name>
    <message>
        <source>Die Datei „%1“ enthält in Spalte %2, Zeile %3 den Wert %4; erlaubt sind nur die Ziffern 0 bis 9</source>
        <translation>The file “%1” holds the value %4 in column %2, row %3; only the digits 0 to 9 are allowed</translation>
    </message>
</context>
<context>
    <name>sudokuZeilen</name>
    <message>
        <source>Zeile %1 ist kein Sudoku (81 Zeichen 0-9 oder .)</source>
        <translation>Line %1 is not a Sudoku (81 characters 0-9 or .)</translation>
    </message>
    <message>
        <source>Die Liste hat mehr als %1 Sudokus</source>
        <translation>The list holds more than %1 Sudokus</translation>
    </message>
</context>
</TS>
