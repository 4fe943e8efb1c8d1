<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Messages</name>
    <message>
        <source>Complete!</source>
        <translation>Voltooid!</translation>
    </message>
    <message>
        <source>Headings:</source>
        <translation>Koppen:</translation>
    </message>
    <message>
        <source>found</source>
        <translation>gevonden</translation>
    </message>
    <message>
        <source>Files processed</source>
        <translation>Verwerkte bestanden</translation>
    </message>
    <message>
        <source>Lines processed</source>
        <translation>Verwerkte regels</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>There is no text in the clipboard</source>
        <translation>Er staat geen tekst op het klembord</translation>
    </message>
    <message>
        <source>Please, select another html file name.</source>
        <translation>Kies een andere naam voor het html-bestand.</translation>
    </message>
    <message>
        <source>External html file does not exists.<byte value="xd"/>Please select another one.</source>
        <translation>Het externe html-bestand bestaat niet.<byte value="xd"/>Kies een ander bestand.</translation>
    </message>
    <message>
        <source>Label &quot;&lt;!--Here!--&gt;&quot; was not found in the external file.<byte value="xd"/>Please, select another one.</source>
        <translation>De markering &quot;&lt;!--Here!--&gt;&quot; is niet gevonden in het externe bestand.<byte value="xd"/>Kies een ander bestand.</translation>
    </message>
    <message>
        <source>: Analysing text...</source>
        <translation>: Tekst analyseren...</translation>
    </message>
    <message>
        <source>: Searching for Headings: </source>
        <translation>: Koppen zoeken: </translation>
    </message>
    <message>
        <source>: Загружаем файл в кодировке DOS. Ждите...</source>
        <translation>: Загружаем файл в кодировке DOS. Ждите...</translation>
    </message>
    <message>
        <source>Cancelled: the page holds only the part converted so far.</source>
        <translation>Afgebroken: de pagina bevat alleen het deel dat tot dan toe is geconverteerd.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Supported files (*.txt *.rtf)</source>
        <translation>Ondersteunde bestanden (*.txt *.rtf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Open *.txt file</source>
        <translation>*.txt-bestand openen</translation>
    </message>
</context>
<context>
    <name>ReadingWarnings</name>
    <message>
        <source>%1:%2: byte 0x%3 is not UTF-8, read as &quot;%4&quot;</source>
        <translation>%1:%2: byte 0x%3 is geen UTF-8, gelezen als &quot;%4&quot;</translation>
    </message>
    <message>
        <source>%1: %2 more bytes are not UTF-8, read the same way</source>
        <translation>%1: nog %2 bytes zijn geen UTF-8, op dezelfde manier gelezen</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>%1: no browser or viewer could be started for it</source>
        <translation>%1: er kon geen browser of viewer voor worden gestart</translation>
    </message>
    <message>
        <source>The conversion was stopped before its end.
%1 holds the page of an earlier run.</source>
        <translation>De conversie is voor het einde gestopt.
%1 bevat de pagina van een eerdere conversie.</translation>
    </message>
    <message>
        <source>Keep the previous page</source>
        <translation>Vorige pagina behouden</translation>
    </message>
    <message>
        <source>Replace it with the partial page</source>
        <translation>Vervangen door de onvolledige pagina</translation>
    </message>
    <message>
        <source>Open page</source>
        <translation>Pagina openen</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>In map tonen</translation>
    </message>
    <message>
        <source>No (no one can answer here)</source>
        <translation>Nee (niemand kan hier antwoorden)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Paste file from clipboard</source>
        <translation>Bestand plakken vanaf het klembord</translation>
    </message>
    <message>
        <source>Choose path to save html</source>
        <translation>Kies waar het html-bestand wordt opgeslagen</translation>
    </message>
    <message>
        <source>Generate file name</source>
        <translation>Bestandsnaam genereren</translation>
    </message>
    <message>
        <source>Convert and save</source>
        <translation>Converteren en opslaan</translation>
    </message>
    <message>
        <source>Choose font face and font color</source>
        <translation>Lettertype en tekstkleur kiezen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Ongedaan &amp;maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opn&amp;ieuw</translation>
    </message>
    <message>
        <source>Click to launch Library manager</source>
        <translation>Klik om Bibliotheekbeheer te starten</translation>
    </message>
    <message>
        <source>Space (Tab)</source>
        <translation>Spatie (Tab)</translation>
    </message>
    <message>
        <source>Empty string</source>
        <translation>Lege regel</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Leave as is</source>
        <translation>Ongewijzigd laten</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>Slim zoeken</translation>
    </message>
    <message>
        <source>&amp;New file</source>
        <translation>&amp;Nieuw bestand</translation>
    </message>
    <message>
        <source>&amp;Open file</source>
        <translation>Bestand &amp;openen</translation>
    </message>
    <message>
        <source>&amp;Paste file</source>
        <translation>Bestand &amp;plakken</translation>
    </message>
    <message>
        <source>C&amp;hoose path</source>
        <translation>Pad &amp;kiezen</translation>
    </message>
    <message>
        <source>&amp;Generate file name</source>
        <translation>Bestandsnaam &amp;genereren</translation>
    </message>
    <message>
        <source>Con&amp;vert</source>
        <translation>&amp;Converteren</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Lettertype</translation>
    </message>
    <message>
        <source>Op&amp;tions</source>
        <translation>Op&amp;ties</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Knipp&amp;en</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Plakken</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>Alles &amp;selecteren</translation>
    </message>
    <message>
        <source>&amp;Save to file</source>
        <translation>Opslaan in &amp;bestand</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over Quillmar</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistieken</translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation>&amp;Bibliotheek</translation>
    </message>
    <message>
        <source>Library &amp;manager</source>
        <translation>Bibliotheekbehee&amp;r</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Zoeken...</translation>
    </message>
    <message>
        <source>R&amp;eplace...</source>
        <translation>&amp;Vervangen...</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>Volgen&amp;de zoeken</translation>
    </message>
    <message>
        <source>&amp;Page view</source>
        <translation>&amp;Paginaweergave</translation>
    </message>
    <message>
        <source>Show the converted page beside the text</source>
        <translation>De geconverteerde pagina naast de tekst tonen</translation>
    </message>
    <message>
        <source>&amp;Refresh page view</source>
        <translation>Paginaweergave &amp;vernieuwen</translation>
    </message>
</context>
<context>
    <name>LoadReport</name>
    <message>
        <source>%1 [%2] %3: %4 is out of range, %5 is used instead</source>
        <translation>%1 [%2] %3: %4 valt buiten het toegestane bereik, %5 wordt gebruikt</translation>
    </message>
    <message>
        <source>%1 [%2] %3: &quot;%4&quot; cannot be read, %5 is used instead</source>
        <translation>%1 [%2] %3: &quot;%4&quot; kan niet worden gelezen, %5 wordt gebruikt</translation>
    </message>
</context>
<context>
    <name>RtfErrors</name>
    <message>
        <source>the input ends with a lone backslash</source>
        <translation>de invoer eindigt met een losse backslash</translation>
    </message>
    <message>
        <source>\&apos; is not followed by two hexadecimal digits</source>
        <translation>na \&apos; volgen geen twee hexadecimale cijfers</translation>
    </message>
    <message>
        <source>control word longer than %1 letters</source>
        <translation>besturingswoord langer dan %1 letters</translation>
    </message>
    <message>
        <source>the number after \%1 is too long</source>
        <translation>het getal na \%1 is te lang</translation>
    </message>
    <message>
        <source>\bin%1 has a negative length</source>
        <translation>\bin%1 heeft een negatieve lengte</translation>
    </message>
    <message>
        <source>\bin%1 runs past the end of the input</source>
        <translation>\bin%1 loopt voorbij het einde van de invoer</translation>
    </message>
    <message>
        <source>unexpected end of input inside a group</source>
        <translation>onverwacht einde van de invoer binnen een groep</translation>
    </message>
    <message>
        <source>unbalanced braces: content after the closing &apos;}&apos; of the document</source>
        <translation>accolades niet in evenwicht: inhoud na de afsluitende &apos;}&apos; van het document</translation>
    </message>
    <message>
        <source>groups nested deeper than %1 levels</source>
        <translation>groepen dieper genest dan %1 niveaus</translation>
    </message>
    <message>
        <source>the text does not begin with {\rtf</source>
        <translation>de tekst begint niet met {\rtf</translation>
    </message>
</context>
<context>
    <name>UndoNames</name>
    <message>
        <source>typing</source>
        <translation>typen</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>verwijderen</translation>
    </message>
    <message>
        <source>drag and drop</source>
        <translation>slepen en neerzetten</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>knippen</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>plakken</translation>
    </message>
</context>
<context>
    <name>quillmar::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Over Quillmar</translation>
    </message>
    <message>
        <source>Visit Quillmar site.</source>
        <translation>Bezoek de website van Quillmar.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later.</source>
        <translation>Vrije software onder de GNU General Public License, versie 3 of later.</translation>
    </message>
</context>
<context>
    <name>quillmar::MainWindow</name>
    <message>
        <source>&amp;Undo</source>
        <translation>Ongedaan &amp;maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opn&amp;ieuw</translation>
    </message>
    <message>
        <source>Line: %1  Col: %2</source>
        <translation>Regel: %1  Kol: %2</translation>
    </message>
    <message>
        <source>: Please wait. Updating Preview area...</source>
        <translation>: Even geduld. Het voorbeeld wordt bijgewerkt...</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkbalk</translation>
    </message>
    <message>
        <source>Fast options</source>
        <translation>Snelle opties</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Suggested path and name of the resulting html file. Click to change.</source>
        <translation>Voorgesteld pad en naam van het html-bestand dat wordt gemaakt. Klik om te wijzigen.</translation>
    </message>
    <message>
        <source>Path and name of the resulting html</source>
        <translation>Pad en naam van het html-bestand dat wordt gemaakt</translation>
    </message>
    <message>
        <source>Title for the converted html document</source>
        <translation>Titel van het geconverteerde html-document</translation>
    </message>
    <message>
        <source>Current title</source>
        <translation>Huidige titel</translation>
    </message>
    <message>
        <source>Apply title</source>
        <translation>Titel toepassen</translation>
    </message>
    <message>
        <source>Title will be applied to the resulting html file</source>
        <translation>De titel wordt toegepast op het html-bestand dat wordt gemaakt</translation>
    </message>
    <message>
        <source>Select rule that best describes new paragraph</source>
        <translation>Kies de regel die het begin van een nieuwe alinea het best beschrijft</translation>
    </message>
    <message>
        <source>%1 looks like a binary file. Load it as text?</source>
        <translation>%1 lijkt een binair bestand. Als tekst laden?</translation>
    </message>
    <message>
        <source>The text has changed since it was loaded or converted. Convert it first?</source>
        <translation>De tekst is gewijzigd sinds hij is geladen of geconverteerd. Eerst converteren?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Informatie</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Taal</translation>
    </message>
    <message>
        <source>Reopen with &amp;encoding</source>
        <translation>Opnieuw openen met co&amp;dering</translation>
    </message>
    <message>
        <source>&amp;Save as</source>
        <translation>&amp;Opslaan als</translation>
    </message>
    <message>
        <source>&amp;Title</source>
        <translation>Tit&amp;el</translation>
    </message>
    <message>
        <source>&amp;Paragraph</source>
        <translation>&amp;Alinea</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>: Loading the file... %1%</source>
        <translation>: Bestand wordt geladen... %1%</translation>
    </message>
    <message>
        <source>Recent &amp;files</source>
        <translation>&amp;Recente bestanden</translation>
    </message>
    <message>
        <source>Open a text file (Ctrl+O), paste one (Ctrl+I), drop it here or type it in, then Convert (Ctrl+R).</source>
        <translation>Open een tekstbestand (Ctrl+O), plak er een (Ctrl+I), sleep het hierheen of typ de tekst, en kies dan Converteren (Ctrl+R).</translation>
    </message>
    <message>
        <source>%1 is no longer there: it leaves the recent files.</source>
        <translation>%1 bestaat niet meer en wordt uit de recente bestanden verwijderd.</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Wee&amp;rgave</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>The text is too long to show its page here (%1 MB); convert it and open the page in the browser.</source>
        <translation>De tekst is te lang om de pagina hier te tonen (%1 MB); converteer hem en open de pagina in de browser.</translation>
    </message>
    <message>
        <source>%1 is too large to show here (%2 MB): Open page shows it in the browser.</source>
        <translation>%1 is te groot om hier te tonen (%2 MB): Pagina openen toont hem in de browser.</translation>
    </message>
    <message>
        <source>The document analysis finds the paragraphs; this shows how it found them separated in the last conversion</source>
        <translation>De documentanalyse vindt de alinea&apos;s; dit toont hoe ze bij de laatste omzetting gescheiden waren</translation>
    </message>
</context>
<context>
    <name>quillmar::OptionsDialog</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is geen geldig geheel getal</translation>
    </message>
    <message>
        <source>Label &quot;&lt;!--Here!--&gt;&quot; was not found in this file.<byte value="xd"/>Please, select another one.</source>
        <translation>De markering &quot;&lt;!--Here!--&gt;&quot; is niet gevonden in dit bestand.<byte value="xd"/>Kies een ander bestand.</translation>
    </message>
    <message>
        <source>Horizontal lines</source>
        <translation>Horizontale lijnen</translation>
    </message>
    <message>
        <source>Horizontal line</source>
        <translation>Horizontale lijn</translation>
    </message>
    <message>
        <source>Change lines to horizontal line</source>
        <translation>Regels omzetten in een horizontale lijn</translation>
    </message>
    <message>
        <source>Horizontal line starts with:</source>
        <translation>Horizontale lijn begint met:</translation>
    </message>
    <message>
        <source>Change lines containing one of his characters to horizontal line</source>
        <translation>Regels die een van deze tekens bevatten omzetten in een horizontale lijn</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Lijsten</translation>
    </message>
    <message>
        <source>Process lists</source>
        <translation>Lijsten verwerken</translation>
    </message>
    <message>
        <source>First symbol in the list:</source>
        <translation>Eerste teken van een lijstitem:</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tabellen</translation>
    </message>
    <message>
        <source>Process tables</source>
        <translation>Tabellen verwerken</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Scheidingsteken</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>Kop- en voetregel</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>Enable search and replace</source>
        <translation>Zoeken en vervangen inschakelen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken naar</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Vervangen door</translation>
    </message>
    <message>
        <source>Add row</source>
        <translation>Rij toevoegen</translation>
    </message>
    <message>
        <source>Delete row</source>
        <translation>Rij verwijderen</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliotheek</translation>
    </message>
    <message>
        <source>Create library</source>
        <translation>Bibliotheek aanmaken</translation>
    </message>
    <message>
        <source>Check this to create library file</source>
        <translation>Vink dit aan om een bibliotheekbestand aan te maken</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Enable statistics</source>
        <translation>Statistieken inschakelen</translation>
    </message>
    <message>
        <source>Quillmar will collect statistics for processed files</source>
        <translation>Quillmar houdt statistieken bij over de verwerkte bestanden</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Uitvoer</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Klembord</translation>
    </message>
    <message>
        <source>Preview Window</source>
        <translation>Voorbeeldvenster</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Html template</source>
        <translation>Html-sjabloon</translation>
    </message>
    <message>
        <source>Use html template</source>
        <translation>Html-sjabloon gebruiken</translation>
    </message>
    <message>
        <source>This option enables Quillmar to update external 
html file with the converted text.
Please read help before using this this option.</source>
        <translation>Met deze optie werkt Quillmar een extern 
html-bestand bij met de geconverteerde tekst.
Lees eerst de help voordat u deze optie gebruikt.</translation>
    </message>
    <message>
        <source>Click to select external html file</source>
        <translation>Klik om een extern html-bestand te kiezen</translation>
    </message>
    <message>
        <source>Update method</source>
        <translation>Bijwerkmethode</translation>
    </message>
    <message>
        <source>Select whether Quillmar should add converted text to
the end or to the beginning of the external file.</source>
        <translation>Kies of Quillmar de geconverteerde tekst aan het eind
of aan het begin van het externe bestand toevoegt.</translation>
    </message>
    <message>
        <source>Add to the end</source>
        <translation>Aan het eind toevoegen</translation>
    </message>
    <message>
        <source>Add to the beginning</source>
        <translation>Aan het begin toevoegen</translation>
    </message>
    <message>
        <source>Add Quillmar to the context menu of:</source>
        <translation>Quillmar toevoegen aan het contextmenu van:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>CSS</source>
        <translation>CSS</translation>
    </message>
    <message>
        <source>Headings</source>
        <translation>Koppen</translation>
    </message>
    <message>
        <source>Paths and names</source>
        <translation>Paden en namen</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Aanvullend</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Geavanceerd</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Text align</source>
        <translation>Tekstuitlijning</translation>
    </message>
    <message>
        <source>Select the way text will be aligned</source>
        <translation>Kies hoe de tekst wordt uitgelijnd</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Gecentreerd</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Handtekening</translation>
    </message>
    <message>
        <source>Insert signature in the end of the text</source>
        <translation>Handtekening aan het eind van de tekst invoegen</translation>
    </message>
    <message>
        <source>Converting options</source>
        <translation>Conversieopties</translation>
    </message>
    <message>
        <source>Process links</source>
        <translation>Koppelingen verwerken</translation>
    </message>
    <message>
        <source>Delete hyphens</source>
        <translation>Afbreekstreepjes verwijderen</translation>
    </message>
    <message>
        <source>Delete &apos;-&apos; in the end of the string</source>
        <translation>&apos;-&apos; aan het eind van de regel verwijderen</translation>
    </message>
    <message>
        <source>Autodetect paragraphs</source>
        <translation>Alinea&apos;s automatisch herkennen</translation>
    </message>
    <message>
        <source>Use &lt;br&gt; against &lt;p&gt;</source>
        <translation>&lt;br&gt; gebruiken in plaats van &lt;p&gt;</translation>
    </message>
    <message>
        <source>Retain original linefeeds</source>
        <translation>Oorspronkelijke regeleinden behouden</translation>
    </message>
    <message>
        <source>This option enables Quillmar to add &lt;br&gt; to the end of each line</source>
        <translation>Met deze optie voegt Quillmar &lt;br&gt; toe aan het eind van elke regel</translation>
    </message>
    <message>
        <source>Treat empty line as linefeed</source>
        <translation>Lege regel als regeleinde behandelen</translation>
    </message>
    <message>
        <source>Quillmar will replace empty lines with &lt;br&gt;</source>
        <translation>Quillmar vervangt lege regels door &lt;br&gt;</translation>
    </message>
    <message>
        <source>Compress html</source>
        <translation>Html comprimeren</translation>
    </message>
    <message>
        <source>Enables special html compression function</source>
        <translation>Schakelt een speciale compressie van de html in</translation>
    </message>
    <message>
        <source>Run browser to view results</source>
        <translation>Resultaat in de browser bekijken</translation>
    </message>
    <message>
        <source>Exit when done</source>
        <translation>Afsluiten na voltooiing</translation>
    </message>
    <message>
        <source>Sizes and colors</source>
        <translation>Grootten en kleuren</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Tekengrootte</translation>
    </message>
    <message>
        <source>Select font size. This option applies only resulting html</source>
        <translation>Kies de tekengrootte. Deze optie geldt alleen voor de html die wordt gemaakt</translation>
    </message>
    <message>
        <source>Select font size (1..7)</source>
        <translation>Kies de tekengrootte (1..7)</translation>
    </message>
    <message>
        <source>Text width</source>
        <translation>Tekstbreedte</translation>
    </message>
    <message>
        <source>Select text width</source>
        <translation>Kies de tekstbreedte</translation>
    </message>
    <message>
        <source>Choose text width</source>
        <translation>Stel de tekstbreedte in</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Achtergrondkleur</translation>
    </message>
    <message>
        <source>Link color</source>
        <translation>Kleur van koppelingen</translation>
    </message>
    <message>
        <source>Click to change link color</source>
        <translation>Klik om de kleur van koppelingen te wijzigen</translation>
    </message>
    <message>
        <source>Visited link color</source>
        <translation>Kleur van bezochte koppelingen</translation>
    </message>
    <message>
        <source>Click to change</source>
        <translation>Klik om te wijzigen</translation>
    </message>
    <message>
        <source>CSS Editor</source>
        <translation>CSS-editor</translation>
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
        <translation>CSS-bestand laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save css file</source>
        <translation>CSS-bestand opslaan</translation>
    </message>
    <message>
        <source>External css</source>
        <translation>Externe CSS</translation>
    </message>
    <message>
        <source>Use only external css</source>
        <translation>Alleen externe CSS gebruiken</translation>
    </message>
    <message>
        <source>Check this if you want to use external css</source>
        <translation>Vink dit aan als u een extern CSS-bestand wilt gebruiken</translation>
    </message>
    <message>
        <source>External css path</source>
        <translation>Pad van het externe CSS-bestand</translation>
    </message>
    <message>
        <source>Epigraphs detection</source>
        <translation>Herkenning van motto&apos;s</translation>
    </message>
    <message>
        <source>Autodetect epigraphs</source>
        <translation>Motto&apos;s automatisch herkennen</translation>
    </message>
    <message>
        <source>Minimum spaces in the beginning of epigraph</source>
        <translation>Minimumaantal spaties aan het begin van een motto</translation>
    </message>
    <message>
        <source>Headings detection</source>
        <translation>Herkenning van koppen</translation>
    </message>
    <message>
        <source>Autodetect headings</source>
        <translation>Koppen automatisch herkennen</translation>
    </message>
    <message>
        <source>Maximum heading length</source>
        <translation>Maximale lengte van een kop</translation>
    </message>
    <message>
        <source>Autodetect by spaces</source>
        <translation>Herkennen aan spaties</translation>
    </message>
    <message>
        <source>Detect headings using spaces in the beginning</source>
        <translation>Koppen herkennen aan de spaties aan het begin</translation>
    </message>
    <message>
        <source>Minimum spaces in the beginning of heading</source>
        <translation>Minimumaantal spaties aan het begin van een kop</translation>
    </message>
    <message>
        <source>Heading contains only UPPERCASE characters</source>
        <translation>Kop bevat alleen HOOFDLETTERS</translation>
    </message>
    <message>
        <source>Empty lines before and after heading</source>
        <translation>Lege regels voor en na de kop</translation>
    </message>
    <message>
        <source>Heading starts with:</source>
        <translation>Kop begint met:</translation>
    </message>
    <message>
        <source>First character in heading is number</source>
        <translation>Eerste teken van de kop is een cijfer</translation>
    </message>
    <message>
        <source>Confirm headings</source>
        <translation>Koppen bevestigen</translation>
    </message>
    <message>
        <source>If checked the program will show you Headings confirmation dialog</source>
        <translation>Indien aangevinkt, toont het programma een venster om de gevonden koppen te bevestigen</translation>
    </message>
    <message>
        <source>Convert headings to upper case</source>
        <translation>Koppen omzetten naar hoofdletters</translation>
    </message>
    <message>
        <source>Enable this to make all found headings to upper case</source>
        <translation>Schakel dit in om alle gevonden koppen in hoofdletters te zetten</translation>
    </message>
    <message>
        <source>Paths</source>
        <translation>Paden</translation>
    </message>
    <message>
        <source>Save paths</source>
        <translation>Paden onthouden</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Namen</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>Extensies</translation>
    </message>
    <message>
        <source>Add .html</source>
        <translation>.html toevoegen</translation>
    </message>
    <message>
        <source>Change to .html</source>
        <translation>Wijzigen in .html</translation>
    </message>
    <message>
        <source>Generate names</source>
        <translation>Namen genereren</translation>
    </message>
    <message>
        <source>For all files</source>
        <translation>Voor alle bestanden</translation>
    </message>
    <message>
        <source>Only for new</source>
        <translation>Alleen voor nieuwe</translation>
    </message>
    <message>
        <source>Don&apos;t generate</source>
        <translation>Niet genereren</translation>
    </message>
    <message>
        <source>Name generation rules</source>
        <translation>Regels voor namen</translation>
    </message>
    <message>
        <source>Use first line of the text</source>
        <translation>Eerste regel van de tekst gebruiken</translation>
    </message>
    <message>
        <source>Use Date/Time</source>
        <translation>Datum/tijd gebruiken</translation>
    </message>
    <message>
        <source>Use mask</source>
        <translation>Masker gebruiken</translation>
    </message>
    <message>
        <source>Mask:</source>
        <translation>Masker:</translation>
    </message>
    <message>
        <source>%n - increasing number
%d - current date
%t - current time
%a - author&apos;s name
%s - first line of the text
%l - second line of the text</source>
        <translation>%n - oplopend nummer
%d - huidige datum
%t - huidige tijd
%a - naam van de auteur
%s - eerste regel van de tekst
%l - tweede regel van de tekst</translation>
    </message>
    <message>
        <source>Current %n value</source>
        <translation>Huidige waarde van %n</translation>
    </message>
    <message>
        <source>%n:</source>
        <translation>%n:</translation>
    </message>
    <message>
        <source>Replaces %a in the mask while the program runs; it is not saved</source>
        <translation>Vervangt %a in het masker zolang het programma draait; wordt niet opgeslagen</translation>
    </message>
    <message>
        <source>Author&apos;s name (%a):</source>
        <translation>Naam van de auteur (%a):</translation>
    </message>
    <message>
        <source>Enable &quot;Fast Save&quot;</source>
        <translation>&quot;Snel opslaan&quot; inschakelen</translation>
    </message>
    <message>
        <source>If file name is available then start converting after &apos;Choose path&apos; button is pressed</source>
        <translation>Als er al een bestandsnaam is, begint het converteren zodra op de knop &apos;Pad kiezen&apos; is geklikt</translation>
    </message>
    <message>
        <source>Do not confirm file name if &quot;Fast Save&quot; enabled</source>
        <translation>Bestandsnaam niet bevestigen bij &quot;Snel opslaan&quot;</translation>
    </message>
    <message>
        <source>You don&apos;t have to confirm file name if this option is activated</source>
        <translation>Met deze optie hoeft u de bestandsnaam niet te bevestigen</translation>
    </message>
    <message>
        <source>css files (*.css);;All files (*)</source>
        <translation>CSS-bestanden (*.css);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>html files (*.html) (*.html *.htm);;All files (*.*) (*)</source>
        <translation>html-bestanden (*.html) (*.html *.htm);;Alle bestanden (*.*) (*)</translation>
    </message>
    <message>
        <source>Page style</source>
        <translation>Paginastijl</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassiek</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Modern</translation>
    </message>
    <message>
        <source>Style of the pages</source>
        <translation>Stijl van de pagina’s</translation>
    </message>
    <message>
        <source>Modern: valid HTML5 that reads well on phones, follows the reader&apos;s dark mode and prints cleanly.</source>
        <translation>Modern: geldige HTML5 die goed leest op telefoons, de donkere modus van de lezer volgt en netjes afdrukt.</translation>
    </message>
    <message>
        <source>A language tag such as en, de or pt-BR</source>
        <translation>Een taalcode zoals en, de of pt-BR</translation>
    </message>
    <message>
        <source>Language of the documents</source>
        <translation>Taal van de documenten</translation>
    </message>
    <message>
        <source>Used only with the classic rules: the document analysis finds this by itself</source>
        <translation>Alleen met de klassieke regels: de documentanalyse vindt dit zelf</translation>
    </message>
    <message>
        <source>with the classic rules</source>
        <translation>met de klassieke regels</translation>
    </message>
    <message>
        <source>by analysing the document (a modern page)</source>
        <translation>door het document te analyseren (een moderne pagina)</translation>
    </message>
    <message>
        <source>Find the structure</source>
        <translation>Structuur vinden</translation>
    </message>
</context>
<context>
    <name>quillmar::StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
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
        <translation>Gevonden koppen bevestigen</translation>
    </message>
    <message>
        <source>Headings</source>
        <translation>Koppen</translation>
    </message>
    <message>
        <source>Insert table of contents</source>
        <translation>Inhoudsopgave invoegen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Alles aanvinken</translation>
    </message>
    <message>
        <source>Press this button to confirm all found headings</source>
        <translation>Klik op deze knop om alle gevonden koppen te bevestigen</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Alles uitvinken</translation>
    </message>
    <message>
        <source>Press this button to disable all found headings</source>
        <translation>Klik op deze knop om alle gevonden koppen uit te schakelen</translation>
    </message>
    <message>
        <source>Check selected</source>
        <translation>Selectie aanvinken</translation>
    </message>
    <message>
        <source>Press this button to confirm all selected headings</source>
        <translation>Klik op deze knop om alle geselecteerde koppen te bevestigen</translation>
    </message>
    <message>
        <source>Uncheck selected</source>
        <translation>Selectie uitvinken</translation>
    </message>
    <message>
        <source>Press this button to disable all selected headings</source>
        <translation>Klik op deze knop om alle geselecteerde koppen uit te schakelen</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>Instellingen wijzigen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>The document analysis finds the headings by itself</source>
        <translation>De documentanalyse vindt de koppen zelf</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Niveau</translation>
    </message>
    <message>
        <source>The level of the selected headings: Title, then 1 for the top sections and deeper levels below them</source>
        <translation>Het niveau van de geselecteerde koppen: Titel, dan 1 voor de bovenste hoofdstukken en diepere niveaus daaronder</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Raise level</source>
        <translation>Niveau hoger</translation>
    </message>
    <message>
        <source>Press this button to raise the selected headings one level (Ctrl+Left)</source>
        <translation>Zet de geselecteerde koppen een niveau hoger (Ctrl+Links)</translation>
    </message>
    <message>
        <source>Lower level</source>
        <translation>Niveau lager</translation>
    </message>
    <message>
        <source>Press this button to lower the selected headings one level (Ctrl+Right)</source>
        <translation>Zet de geselecteerde koppen een niveau lager (Ctrl+Rechts)</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
</context>
<context>
    <name>quillmar::FindBar</name>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Zoeken:</translation>
    </message>
    <message>
        <source>Ne&amp;xt</source>
        <translation>&amp;Volgende</translation>
    </message>
    <message>
        <source>Pre&amp;vious</source>
        <translation>Vo&amp;rige</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Hoofdlettergevoelig</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Replace wit&amp;h:</source>
        <translation>Vervangen &amp;door:</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>Verva&amp;ngen</translation>
    </message>
    <message>
        <source>Replace &amp;all</source>
        <translation>A&amp;lles vervangen</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Geen overeenkomst</translation>
    </message>
    <message>
        <source>Replaced: %1</source>
        <translation>Vervangen: %1</translation>
    </message>
</context>
</TS>
