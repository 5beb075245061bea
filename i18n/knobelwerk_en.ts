<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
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
</TS>
