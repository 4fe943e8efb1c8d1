<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Messages</name>
    <message>
        <source>Complete!</source>
        <translation>Fertig!</translation>
    </message>
    <message>
        <source>Headings:</source>
        <translation>Überschriften:</translation>
    </message>
    <message>
        <source>found</source>
        <translation>gefunden</translation>
    </message>
    <message>
        <source>Files processed</source>
        <translation>Verarbeitete Dateien</translation>
    </message>
    <message>
        <source>Lines processed</source>
        <translation>Verarbeitete Zeilen</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>There is no text in the clipboard</source>
        <translation>Die Zwischenablage enthält keinen Text</translation>
    </message>
    <message>
        <source>Please, select another html file name.</source>
        <translation>Bitte wählen Sie einen anderen HTML-Dateinamen.</translation>
    </message>
    <message>
        <source>External html file does not exists.<byte value="xd"/>Please select another one.</source>
        <translation>Die externe HTML-Datei existiert nicht.<byte value="xd"/>Bitte wählen Sie eine andere aus.</translation>
    </message>
    <message>
        <source>Label &quot;&lt;!--Here!--&gt;&quot; was not found in the external file.<byte value="xd"/>Please, select another one.</source>
        <translation>Die Marke &quot;&lt;!--Here!--&gt;&quot; wurde in der externen Datei nicht gefunden.<byte value="xd"/>Bitte wählen Sie eine andere aus.</translation>
    </message>
    <message>
        <source>: Analysing text...</source>
        <translation>: Text wird analysiert...</translation>
    </message>
    <message>
        <source>: Searching for Headings: </source>
        <translation>: Suche nach Überschriften: </translation>
    </message>
    <message>
        <source>: Загружаем файл в кодировке DOS. Ждите...</source>
        <translation>: Загружаем файл в кодировке DOS. Ждите...</translation>
    </message>
    <message>
        <source>Cancelled: the page holds only the part converted so far.</source>
        <translation>Abgebrochen: Die Seite enthält nur den bis dahin konvertierten Teil.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Supported files (*.txt *.rtf)</source>
        <translation>Unterstützte Dateien (*.txt *.rtf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open *.txt file</source>
        <translation>*.txt-Datei öffnen</translation>
    </message>
</context>
<context>
    <name>ReadingWarnings</name>
    <message>
        <source>%1:%2: byte 0x%3 is not UTF-8, read as &quot;%4&quot;</source>
        <translation>%1:%2: Byte 0x%3 ist kein UTF-8, gelesen als &quot;%4&quot;</translation>
    </message>
    <message>
        <source>%1: %2 more bytes are not UTF-8, read the same way</source>
        <translation>%1: %2 weitere Bytes sind kein UTF-8, ebenso gelesen</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>%1: no browser or viewer could be started for it</source>
        <translation>%1: Es konnte kein Browser und kein Anzeigeprogramm dafür gestartet werden</translation>
    </message>
    <message>
        <source>The conversion was stopped before its end.
%1 holds the page of an earlier run.</source>
        <translation>Die Konvertierung wurde vor ihrem Ende abgebrochen.
%1 enthält die Seite eines früheren Durchlaufs.</translation>
    </message>
    <message>
        <source>Keep the previous page</source>
        <translation>Bisherige Seite behalten</translation>
    </message>
    <message>
        <source>Replace it with the partial page</source>
        <translation>Durch die unvollständige Seite ersetzen</translation>
    </message>
    <message>
        <source>Open page</source>
        <translation>Seite öffnen</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message>
        <source>No (no one can answer here)</source>
        <translation>Nein (niemand kann hier antworten)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Paste file from clipboard</source>
        <translation>Datei aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Choose path to save html</source>
        <translation>Speicherort für die HTML-Datei wählen</translation>
    </message>
    <message>
        <source>Generate file name</source>
        <translation>Dateinamen erzeugen</translation>
    </message>
    <message>
        <source>Convert and save</source>
        <translation>Konvertieren und speichern</translation>
    </message>
    <message>
        <source>Choose font face and font color</source>
        <translation>Schriftart und Schriftfarbe wählen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Click to launch Library manager</source>
        <translation>Klicken, um die Bibliotheksverwaltung zu starten</translation>
    </message>
    <message>
        <source>Space (Tab)</source>
        <translation>Leerzeichen (Tab)</translation>
    </message>
    <message>
        <source>Empty string</source>
        <translation>Leerzeile</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Zeilenumbruch (Enter)</translation>
    </message>
    <message>
        <source>Leave as is</source>
        <translation>Unverändert lassen</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>Intelligente Suche</translation>
    </message>
    <message>
        <source>&amp;New file</source>
        <translation>&amp;Neue Datei</translation>
    </message>
    <message>
        <source>&amp;Open file</source>
        <translation>Datei &amp;öffnen</translation>
    </message>
    <message>
        <source>&amp;Paste file</source>
        <translation>Datei &amp;einfügen</translation>
    </message>
    <message>
        <source>C&amp;hoose path</source>
        <translation>Speicher&amp;ort wählen</translation>
    </message>
    <message>
        <source>&amp;Generate file name</source>
        <translation>Dateinamen e&amp;rzeugen</translation>
    </message>
    <message>
        <source>Con&amp;vert</source>
        <translation>Konvert&amp;ieren</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Schriftart</translation>
    </message>
    <message>
        <source>Op&amp;tions</source>
        <translation>O&amp;ptionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>Alles a&amp;uswählen</translation>
    </message>
    <message>
        <source>&amp;Save to file</source>
        <translation>In Datei &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über Quillmar</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistik</translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation>&amp;Bibliothek</translation>
    </message>
    <message>
        <source>Library &amp;manager</source>
        <translation>Bibliotheks&amp;verwaltung</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>Su&amp;chen...</translation>
    </message>
    <message>
        <source>R&amp;eplace...</source>
        <translation>Erse&amp;tzen...</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>Weitersuc&amp;hen</translation>
    </message>
    <message>
        <source>&amp;Page view</source>
        <translation>&amp;Seitenansicht</translation>
    </message>
    <message>
        <source>Show the converted page beside the text</source>
        <translation>Die konvertierte Seite neben dem Text zeigen</translation>
    </message>
    <message>
        <source>&amp;Refresh page view</source>
        <translation>Seitenansicht &amp;aktualisieren</translation>
    </message>
</context>
<context>
    <name>LoadReport</name>
    <message>
        <source>%1 [%2] %3: %4 is out of range, %5 is used instead</source>
        <translation>%1 [%2] %3: %4 liegt außerhalb des zulässigen Bereichs, stattdessen wird %5 verwendet</translation>
    </message>
    <message>
        <source>%1 [%2] %3: &quot;%4&quot; cannot be read, %5 is used instead</source>
        <translation>%1 [%2] %3: &quot;%4&quot; kann nicht gelesen werden, stattdessen wird %5 verwendet</translation>
    </message>
</context>
<context>
    <name>RtfErrors</name>
    <message>
        <source>the input ends with a lone backslash</source>
        <translation>die Eingabe endet mit einem einzelnen Backslash</translation>
    </message>
    <message>
        <source>\&apos; is not followed by two hexadecimal digits</source>
        <translation>auf \&apos; folgen keine zwei Hexadezimalziffern</translation>
    </message>
    <message>
        <source>control word longer than %1 letters</source>
        <translation>Steuerwort länger als %1 Buchstaben</translation>
    </message>
    <message>
        <source>the number after \%1 is too long</source>
        <translation>die Zahl nach \%1 ist zu lang</translation>
    </message>
    <message>
        <source>\bin%1 has a negative length</source>
        <translation>\bin%1 hat eine negative Länge</translation>
    </message>
    <message>
        <source>\bin%1 runs past the end of the input</source>
        <translation>\bin%1 reicht über das Ende der Eingabe hinaus</translation>
    </message>
    <message>
        <source>unexpected end of input inside a group</source>
        <translation>unerwartetes Ende der Eingabe innerhalb einer Gruppe</translation>
    </message>
    <message>
        <source>unbalanced braces: content after the closing &apos;}&apos; of the document</source>
        <translation>unausgeglichene geschweifte Klammern: Inhalt nach der schließenden &apos;}&apos; des Dokuments</translation>
    </message>
    <message>
        <source>groups nested deeper than %1 levels</source>
        <translation>Gruppen tiefer als %1 Ebenen verschachtelt</translation>
    </message>
    <message>
        <source>the text does not begin with {\rtf</source>
        <translation>der Text beginnt nicht mit {\rtf</translation>
    </message>
</context>
<context>
    <name>UndoNames</name>
    <message>
        <source>typing</source>
        <translation>(Eingabe)</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>(Löschen)</translation>
    </message>
    <message>
        <source>drag and drop</source>
        <translation>(Ziehen und Ablegen)</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>(Ausschneiden)</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>(Einfügen)</translation>
    </message>
</context>
<context>
    <name>quillmar::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Über Quillmar</translation>
    </message>
    <message>
        <source>Visit Quillmar site.</source>
        <translation>Quillmar-Website besuchen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later.</source>
        <translation>Freie Software unter der GNU General Public License, Version 3 oder neuer.</translation>
    </message>
</context>
<context>
    <name>quillmar::MainWindow</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Line: %1  Col: %2</source>
        <translation>Zeile: %1  Spalte: %2</translation>
    </message>
    <message>
        <source>: Please wait. Updating Preview area...</source>
        <translation>: Bitte warten. Vorschau wird aktualisiert...</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Fast options</source>
        <translation>Schnelloptionen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Suggested path and name of the resulting html file. Click to change.</source>
        <translation>Vorgeschlagener Pfad und Name der erzeugten HTML-Datei. Zum Ändern klicken.</translation>
    </message>
    <message>
        <source>Path and name of the resulting html</source>
        <translation>Pfad und Name der erzeugten HTML-Datei</translation>
    </message>
    <message>
        <source>Title for the converted html document</source>
        <translation>Titel des konvertierten HTML-Dokuments</translation>
    </message>
    <message>
        <source>Current title</source>
        <translation>Aktueller Titel</translation>
    </message>
    <message>
        <source>Apply title</source>
        <translation>Titel übernehmen</translation>
    </message>
    <message>
        <source>Title will be applied to the resulting html file</source>
        <translation>Der Titel wird in die erzeugte HTML-Datei übernommen</translation>
    </message>
    <message>
        <source>Select rule that best describes new paragraph</source>
        <translation>Wählen Sie die Regel, die den Beginn eines neuen Absatzes am besten beschreibt</translation>
    </message>
    <message>
        <source>%1 looks like a binary file. Load it as text?</source>
        <translation>%1 scheint eine Binärdatei zu sein. Als Text laden?</translation>
    </message>
    <message>
        <source>The text has changed since it was loaded or converted. Convert it first?</source>
        <translation>Der Text wurde seit dem Laden oder der letzten Konvertierung geändert. Zuerst konvertieren?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Informationen</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>Reopen with &amp;encoding</source>
        <translation>Mit &amp;Kodierung neu öffnen</translation>
    </message>
    <message>
        <source>&amp;Save as</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>&amp;Title</source>
        <translation>&amp;Titel</translation>
    </message>
    <message>
        <source>&amp;Paragraph</source>
        <translation>&amp;Absatz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>: Loading the file... %1%</source>
        <translation>: Datei wird geladen... %1%</translation>
    </message>
    <message>
        <source>Recent &amp;files</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Open a text file (Ctrl+O), paste one (Ctrl+I), drop it here or type it in, then Convert (Ctrl+R).</source>
        <translation>Öffnen Sie eine Textdatei (Strg+O), fügen Sie eine ein (Strg+I), legen Sie sie hier ab oder tippen Sie den Text ein, dann Konvertieren (Strg+R).</translation>
    </message>
    <message>
        <source>%1 is no longer there: it leaves the recent files.</source>
        <translation>%1 ist nicht mehr vorhanden und wird aus den zuletzt geöffneten Dateien entfernt.</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>A&amp;nsicht</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>The text is too long to show its page here (%1 MB); convert it and open the page in the browser.</source>
        <translation>Der Text ist zu lang, um seine Seite hier zu zeigen (%1 MB); konvertieren Sie ihn und öffnen Sie die Seite im Browser.</translation>
    </message>
    <message>
        <source>%1 is too large to show here (%2 MB): Open page shows it in the browser.</source>
        <translation>%1 ist zu groß, um hier gezeigt zu werden (%2 MB): „Seite öffnen“ zeigt sie im Browser.</translation>
    </message>
    <message>
        <source>The document analysis finds the paragraphs; this shows how it found them separated in the last conversion</source>
        <translation>Die Dokumentanalyse findet die Absätze; hier steht, wie sie sie bei der letzten Umwandlung getrennt fand</translation>
    </message>
</context>
<context>
    <name>quillmar::OptionsDialog</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; ist kein gültiger ganzzahliger Wert</translation>
    </message>
    <message>
        <source>Label &quot;&lt;!--Here!--&gt;&quot; was not found in this file.<byte value="xd"/>Please, select another one.</source>
        <translation>Die Marke &quot;&lt;!--Here!--&gt;&quot; wurde in dieser Datei nicht gefunden.<byte value="xd"/>Bitte wählen Sie eine andere aus.</translation>
    </message>
    <message>
        <source>Horizontal lines</source>
        <translation>Horizontale Linien</translation>
    </message>
    <message>
        <source>Horizontal line</source>
        <translation>Horizontale Linie</translation>
    </message>
    <message>
        <source>Change lines to horizontal line</source>
        <translation>Zeilen in horizontale Linien umwandeln</translation>
    </message>
    <message>
        <source>Horizontal line starts with:</source>
        <translation>Horizontale Linie beginnt mit:</translation>
    </message>
    <message>
        <source>Change lines containing one of his characters to horizontal line</source>
        <translation>Zeilen, die eines dieser Zeichen enthalten, in horizontale Linien umwandeln</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Listen</translation>
    </message>
    <message>
        <source>Process lists</source>
        <translation>Listen verarbeiten</translation>
    </message>
    <message>
        <source>First symbol in the list:</source>
        <translation>Erstes Zeichen eines Listeneintrags:</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tabellen</translation>
    </message>
    <message>
        <source>Process tables</source>
        <translation>Tabellen verarbeiten</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Trennzeichen</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>Kopf- und Fußlinie</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Enable search and replace</source>
        <translation>Suchen und Ersetzen aktivieren</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Ersetzen durch</translation>
    </message>
    <message>
        <source>Add row</source>
        <translation>Zeile hinzufügen</translation>
    </message>
    <message>
        <source>Delete row</source>
        <translation>Zeile löschen</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Create library</source>
        <translation>Bibliothek erstellen</translation>
    </message>
    <message>
        <source>Check this to create library file</source>
        <translation>Aktivieren, um eine Bibliotheksdatei zu erstellen</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Enable statistics</source>
        <translation>Statistik aktivieren</translation>
    </message>
    <message>
        <source>Quillmar will collect statistics for processed files</source>
        <translation>Quillmar erfasst Statistiken zu den verarbeiteten Dateien</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>Preview Window</source>
        <translation>Vorschaufenster</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Html template</source>
        <translation>HTML-Vorlage</translation>
    </message>
    <message>
        <source>Use html template</source>
        <translation>HTML-Vorlage verwenden</translation>
    </message>
    <message>
        <source>This option enables Quillmar to update external 
html file with the converted text.
Please read help before using this this option.</source>
        <translation>Mit dieser Option fügt Quillmar den konvertierten Text in eine 
externe HTML-Datei ein.
Bitte lesen Sie vor der Verwendung dieser Option die Hilfe.</translation>
    </message>
    <message>
        <source>Click to select external html file</source>
        <translation>Klicken, um die externe HTML-Datei auszuwählen</translation>
    </message>
    <message>
        <source>Update method</source>
        <translation>Einfügeposition</translation>
    </message>
    <message>
        <source>Select whether Quillmar should add converted text to
the end or to the beginning of the external file.</source>
        <translation>Wählen Sie, ob Quillmar den konvertierten Text am Ende
oder am Anfang der externen Datei einfügen soll.</translation>
    </message>
    <message>
        <source>Add to the end</source>
        <translation>Am Ende einfügen</translation>
    </message>
    <message>
        <source>Add to the beginning</source>
        <translation>Am Anfang einfügen</translation>
    </message>
    <message>
        <source>Add Quillmar to the context menu of:</source>
        <translation>Quillmar zum Kontextmenü hinzufügen für:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>CSS</source>
        <translation>CSS</translation>
    </message>
    <message>
        <source>Headings</source>
        <translation>Überschriften</translation>
    </message>
    <message>
        <source>Paths and names</source>
        <translation>Pfade und Namen</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Weitere</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Text align</source>
        <translation>Textausrichtung</translation>
    </message>
    <message>
        <source>Select the way text will be aligned</source>
        <translation>Wählen Sie, wie der Text ausgerichtet wird</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Signatur</translation>
    </message>
    <message>
        <source>Insert signature in the end of the text</source>
        <translation>Signatur am Ende des Textes einfügen</translation>
    </message>
    <message>
        <source>Converting options</source>
        <translation>Konvertierungsoptionen</translation>
    </message>
    <message>
        <source>Process links</source>
        <translation>Links verarbeiten</translation>
    </message>
    <message>
        <source>Delete hyphens</source>
        <translation>Trennstriche entfernen</translation>
    </message>
    <message>
        <source>Delete &apos;-&apos; in the end of the string</source>
        <translation>&apos;-&apos; am Zeilenende entfernen</translation>
    </message>
    <message>
        <source>Autodetect paragraphs</source>
        <translation>Absätze automatisch erkennen</translation>
    </message>
    <message>
        <source>Use &lt;br&gt; against &lt;p&gt;</source>
        <translation>&lt;br&gt; statt &lt;p&gt; verwenden</translation>
    </message>
    <message>
        <source>Retain original linefeeds</source>
        <translation>Ursprüngliche Zeilenumbrüche beibehalten</translation>
    </message>
    <message>
        <source>This option enables Quillmar to add &lt;br&gt; to the end of each line</source>
        <translation>Mit dieser Option fügt Quillmar am Ende jeder Zeile &lt;br&gt; ein</translation>
    </message>
    <message>
        <source>Treat empty line as linefeed</source>
        <translation>Leerzeile als Zeilenumbruch behandeln</translation>
    </message>
    <message>
        <source>Quillmar will replace empty lines with &lt;br&gt;</source>
        <translation>Quillmar ersetzt Leerzeilen durch &lt;br&gt;</translation>
    </message>
    <message>
        <source>Compress html</source>
        <translation>HTML komprimieren</translation>
    </message>
    <message>
        <source>Enables special html compression function</source>
        <translation>Aktiviert eine spezielle HTML-Komprimierung</translation>
    </message>
    <message>
        <source>Run browser to view results</source>
        <translation>Ergebnis im Browser anzeigen</translation>
    </message>
    <message>
        <source>Exit when done</source>
        <translation>Nach Abschluss beenden</translation>
    </message>
    <message>
        <source>Sizes and colors</source>
        <translation>Größen und Farben</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Select font size. This option applies only resulting html</source>
        <translation>Schriftgröße wählen. Diese Option gilt nur für die erzeugte HTML-Datei</translation>
    </message>
    <message>
        <source>Select font size (1..7)</source>
        <translation>Schriftgröße wählen (1..7)</translation>
    </message>
    <message>
        <source>Text width</source>
        <translation>Textbreite</translation>
    </message>
    <message>
        <source>Select text width</source>
        <translation>Textbreite wählen</translation>
    </message>
    <message>
        <source>Choose text width</source>
        <translation>Textbreite festlegen</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Link color</source>
        <translation>Linkfarbe</translation>
    </message>
    <message>
        <source>Click to change link color</source>
        <translation>Klicken, um die Linkfarbe zu ändern</translation>
    </message>
    <message>
        <source>Visited link color</source>
        <translation>Farbe besuchter Links</translation>
    </message>
    <message>
        <source>Click to change</source>
        <translation>Zum Ändern klicken</translation>
    </message>
    <message>
        <source>CSS Editor</source>
        <translation>CSS-Editor</translation>
    </message>
    <message>
        <source>default.css</source>
        <translation>default.css</translation>
    </message>
    <message>
        <source>Load default.css</source>
        <translation>default.css laden</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Load css file</source>
        <translation>CSS-Datei laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save css file</source>
        <translation>CSS-Datei speichern</translation>
    </message>
    <message>
        <source>External css</source>
        <translation>Externes CSS</translation>
    </message>
    <message>
        <source>Use only external css</source>
        <translation>Nur externes CSS verwenden</translation>
    </message>
    <message>
        <source>Check this if you want to use external css</source>
        <translation>Aktivieren, um ein externes CSS zu verwenden</translation>
    </message>
    <message>
        <source>External css path</source>
        <translation>Pfad des externen CSS</translation>
    </message>
    <message>
        <source>Epigraphs detection</source>
        <translation>Epigraph-Erkennung</translation>
    </message>
    <message>
        <source>Autodetect epigraphs</source>
        <translation>Epigraphe automatisch erkennen</translation>
    </message>
    <message>
        <source>Minimum spaces in the beginning of epigraph</source>
        <translation>Mindestanzahl Leerzeichen am Anfang eines Epigraphs</translation>
    </message>
    <message>
        <source>Headings detection</source>
        <translation>Überschriften-Erkennung</translation>
    </message>
    <message>
        <source>Autodetect headings</source>
        <translation>Überschriften automatisch erkennen</translation>
    </message>
    <message>
        <source>Maximum heading length</source>
        <translation>Maximale Länge einer Überschrift</translation>
    </message>
    <message>
        <source>Autodetect by spaces</source>
        <translation>Erkennung anhand von Leerzeichen</translation>
    </message>
    <message>
        <source>Detect headings using spaces in the beginning</source>
        <translation>Überschriften anhand führender Leerzeichen erkennen</translation>
    </message>
    <message>
        <source>Minimum spaces in the beginning of heading</source>
        <translation>Mindestanzahl Leerzeichen am Anfang einer Überschrift</translation>
    </message>
    <message>
        <source>Heading contains only UPPERCASE characters</source>
        <translation>Überschrift enthält nur GROSSBUCHSTABEN</translation>
    </message>
    <message>
        <source>Empty lines before and after heading</source>
        <translation>Leerzeilen vor und nach der Überschrift</translation>
    </message>
    <message>
        <source>Heading starts with:</source>
        <translation>Überschrift beginnt mit:</translation>
    </message>
    <message>
        <source>First character in heading is number</source>
        <translation>Erstes Zeichen der Überschrift ist eine Ziffer</translation>
    </message>
    <message>
        <source>Confirm headings</source>
        <translation>Überschriften bestätigen</translation>
    </message>
    <message>
        <source>If checked the program will show you Headings confirmation dialog</source>
        <translation>Wenn aktiviert, zeigt das Programm einen Dialog zum Bestätigen der Überschriften an</translation>
    </message>
    <message>
        <source>Convert headings to upper case</source>
        <translation>Überschriften in Großbuchstaben umwandeln</translation>
    </message>
    <message>
        <source>Enable this to make all found headings to upper case</source>
        <translation>Aktivieren, um alle gefundenen Überschriften in Großbuchstaben zu schreiben</translation>
    </message>
    <message>
        <source>Paths</source>
        <translation>Pfade</translation>
    </message>
    <message>
        <source>Save paths</source>
        <translation>Pfade speichern</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Namen</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>Dateiendung</translation>
    </message>
    <message>
        <source>Add .html</source>
        <translation>.html anhängen</translation>
    </message>
    <message>
        <source>Change to .html</source>
        <translation>In .html ändern</translation>
    </message>
    <message>
        <source>Generate names</source>
        <translation>Namen erzeugen</translation>
    </message>
    <message>
        <source>For all files</source>
        <translation>Für alle Dateien</translation>
    </message>
    <message>
        <source>Only for new</source>
        <translation>Nur für neue</translation>
    </message>
    <message>
        <source>Don&apos;t generate</source>
        <translation>Nicht erzeugen</translation>
    </message>
    <message>
        <source>Name generation rules</source>
        <translation>Regeln für die Namenserzeugung</translation>
    </message>
    <message>
        <source>Use first line of the text</source>
        <translation>Erste Zeile des Textes verwenden</translation>
    </message>
    <message>
        <source>Use Date/Time</source>
        <translation>Datum/Uhrzeit verwenden</translation>
    </message>
    <message>
        <source>Use mask</source>
        <translation>Maske verwenden</translation>
    </message>
    <message>
        <source>Mask:</source>
        <translation>Maske:</translation>
    </message>
    <message>
        <source>%n - increasing number
%d - current date
%t - current time
%a - author&apos;s name
%s - first line of the text
%l - second line of the text</source>
        <translation>%n - fortlaufende Nummer
%d - aktuelles Datum
%t - aktuelle Uhrzeit
%a - Name des Autors
%s - erste Zeile des Textes
%l - zweite Zeile des Textes</translation>
    </message>
    <message>
        <source>Current %n value</source>
        <translation>Aktueller Wert von %n</translation>
    </message>
    <message>
        <source>%n:</source>
        <translation>%n:</translation>
    </message>
    <message>
        <source>Replaces %a in the mask while the program runs; it is not saved</source>
        <translation>Ersetzt %a in der Maske, solange das Programm läuft; wird nicht gespeichert</translation>
    </message>
    <message>
        <source>Author&apos;s name (%a):</source>
        <translation>Name des Autors (%a):</translation>
    </message>
    <message>
        <source>Enable &quot;Fast Save&quot;</source>
        <translation>„Schnellspeichern“ aktivieren</translation>
    </message>
    <message>
        <source>If file name is available then start converting after &apos;Choose path&apos; button is pressed</source>
        <translation>Wenn ein Dateiname vorhanden ist, nach Klick auf „Speicherort wählen“ sofort konvertieren</translation>
    </message>
    <message>
        <source>Do not confirm file name if &quot;Fast Save&quot; enabled</source>
        <translation>Dateinamen nicht bestätigen, wenn „Schnellspeichern“ aktiviert ist</translation>
    </message>
    <message>
        <source>You don&apos;t have to confirm file name if this option is activated</source>
        <translation>Wenn diese Option aktiviert ist, muss der Dateiname nicht bestätigt werden</translation>
    </message>
    <message>
        <source>css files (*.css);;All files (*)</source>
        <translation>CSS-Dateien (*.css);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>html files (*.html) (*.html *.htm);;All files (*.*) (*)</source>
        <translation>HTML-Dateien (*.html) (*.html *.htm);;Alle Dateien (*.*) (*)</translation>
    </message>
    <message>
        <source>Page style</source>
        <translation>Seitenstil</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Modern</translation>
    </message>
    <message>
        <source>Style of the pages</source>
        <translation>Stil der Seiten</translation>
    </message>
    <message>
        <source>Modern: valid HTML5 that reads well on phones, follows the reader&apos;s dark mode and prints cleanly.</source>
        <translation>Modern: gültiges HTML5, gut lesbar auf Smartphones, folgt dem dunklen Modus des Lesers und druckt sauber.</translation>
    </message>
    <message>
        <source>A language tag such as en, de or pt-BR</source>
        <translation>Ein Sprachkürzel wie en, de oder pt-BR</translation>
    </message>
    <message>
        <source>Language of the documents</source>
        <translation>Sprache der Dokumente</translation>
    </message>
    <message>
        <source>Used only with the classic rules: the document analysis finds this by itself</source>
        <translation>Nur mit den klassischen Regeln: Die Dokumentanalyse findet dies selbst</translation>
    </message>
    <message>
        <source>with the classic rules</source>
        <translation>mit den klassischen Regeln</translation>
    </message>
    <message>
        <source>by analysing the document (a modern page)</source>
        <translation>durch Analyse des Dokuments (eine moderne Seite)</translation>
    </message>
    <message>
        <source>Find the structure</source>
        <translation>Struktur finden</translation>
    </message>
</context>
<context>
    <name>quillmar::StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>quillmar::HeadingDialog</name>
    <message>
        <source>Confirm found headings</source>
        <translation>Gefundene Überschriften bestätigen</translation>
    </message>
    <message>
        <source>Headings</source>
        <translation>Überschriften</translation>
    </message>
    <message>
        <source>Insert table of contents</source>
        <translation>Inhaltsverzeichnis einfügen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Alle aktivieren</translation>
    </message>
    <message>
        <source>Press this button to confirm all found headings</source>
        <translation>Klicken Sie hier, um alle gefundenen Überschriften zu bestätigen</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Alle deaktivieren</translation>
    </message>
    <message>
        <source>Press this button to disable all found headings</source>
        <translation>Klicken Sie hier, um alle gefundenen Überschriften abzuwählen</translation>
    </message>
    <message>
        <source>Check selected</source>
        <translation>Markierte aktivieren</translation>
    </message>
    <message>
        <source>Press this button to confirm all selected headings</source>
        <translation>Klicken Sie hier, um alle markierten Überschriften zu bestätigen</translation>
    </message>
    <message>
        <source>Uncheck selected</source>
        <translation>Markierte deaktivieren</translation>
    </message>
    <message>
        <source>Press this button to disable all selected headings</source>
        <translation>Klicken Sie hier, um alle markierten Überschriften abzuwählen</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>Einstellungen ändern</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The document analysis finds the headings by itself</source>
        <translation>Die Dokumentanalyse findet die Überschriften selbst</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Ebene</translation>
    </message>
    <message>
        <source>The level of the selected headings: Title, then 1 for the top sections and deeper levels below them</source>
        <translation>Die Ebene der ausgewählten Überschriften: Titel, dann 1 für die obersten Abschnitte und tiefere Ebenen darunter</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Raise level</source>
        <translation>Ebene höher</translation>
    </message>
    <message>
        <source>Press this button to raise the selected headings one level (Ctrl+Left)</source>
        <translation>Hebt die ausgewählten Überschriften eine Ebene höher (Strg+Links)</translation>
    </message>
    <message>
        <source>Lower level</source>
        <translation>Ebene tiefer</translation>
    </message>
    <message>
        <source>Press this button to lower the selected headings one level (Ctrl+Right)</source>
        <translation>Setzt die ausgewählten Überschriften eine Ebene tiefer (Strg+Rechts)</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Ebene %1</translation>
    </message>
</context>
<context>
    <name>quillmar::FindBar</name>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>Su&amp;chen:</translation>
    </message>
    <message>
        <source>Ne&amp;xt</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Pre&amp;vious</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Groß-/Kleinschreibung</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Replace wit&amp;h:</source>
        <translation>Ersetzen durc&amp;h:</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>E&amp;rsetzen</translation>
    </message>
    <message>
        <source>Replace &amp;all</source>
        <translation>All&amp;e ersetzen</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Replaced: %1</source>
        <translation>Ersetzt: %1</translation>
    </message>
</context>
</TS>
