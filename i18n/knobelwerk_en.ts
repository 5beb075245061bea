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
    <name>TSpannbaum</name>
    <message>
        <source>Der Graph ist nicht zusammenhängend</source>
        <translation>The graph is not connected</translation>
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
</TS>
