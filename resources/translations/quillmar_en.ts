<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Messages</name>
    <message>
        <source>Complete!</source>
        <translation>Complete!</translation>
    </message>
    <message>
        <source>Headings:</source>
        <translation>Headings:</translation>
    </message>
    <message>
        <source>found</source>
        <translation>found</translation>
    </message>
    <message>
        <source>Files processed</source>
        <translation>Files processed</translation>
    </message>
    <message>
        <source>Lines processed</source>
        <translation>Lines processed</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>There is no text in the clipboard</source>
        <translation>There is no text in the clipboard</translation>
    </message>
    <message>
        <source>Please, select another html file name.</source>
        <translation>Please, select another html file name.</translation>
    </message>
    <message>
        <source>External html file does not exists.<byte value="xd"/>Please select another one.</source>
        <translation>External html file does not exists.<byte value="xd"/>Please select another one.</translation>
    </message>
    <message>
        <source>Label &quot;&lt;!--Here!--&gt;&quot; was not found in the external file.<byte value="xd"/>Please, select another one.</source>
        <translation>Label &quot;&lt;!--Here!--&gt;&quot; was not found in the external file.<byte value="xd"/>Please, select another one.</translation>
    </message>
    <message>
        <source>: Analysing text...</source>
        <translation>: Analysing text...</translation>
    </message>
    <message>
        <source>: Searching for Headings: </source>
        <translation>: Searching for Headings: </translation>
    </message>
    <message>
        <source>: Загружаем файл в кодировке DOS. Ждите...</source>
        <translation>: Загружаем файл в кодировке DOS. Ждите...</translation>
    </message>
    <message>
        <source>Cancelled: the page holds only the part converted so far.</source>
        <translation>Cancelled: the page holds only the part converted so far.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Supported files (*.txt *.rtf)</source>
        <translation>Supported files (*.txt *.rtf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Open *.txt file</source>
        <translation>Open *.txt file</translation>
    </message>
</context>
<context>
    <name>ReadingWarnings</name>
    <message>
        <source>%1:%2: byte 0x%3 is not UTF-8, read as &quot;%4&quot;</source>
        <translation>%1:%2: byte 0x%3 is not UTF-8, read as &quot;%4&quot;</translation>
    </message>
    <message>
        <source>%1: %2 more bytes are not UTF-8, read the same way</source>
        <translation>%1: %2 more bytes are not UTF-8, read the same way</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>%1: no browser or viewer could be started for it</source>
        <translation>%1: no browser or viewer could be started for it</translation>
    </message>
    <message>
        <source>The conversion was stopped before its end.
%1 holds the page of an earlier run.</source>
        <translation>The conversion was stopped before its end.
%1 holds the page of an earlier run.</translation>
    </message>
    <message>
        <source>Keep the previous page</source>
        <translation>Keep the previous page</translation>
    </message>
    <message>
        <source>Replace it with the partial page</source>
        <translation>Replace it with the partial page</translation>
    </message>
    <message>
        <source>Open page</source>
        <translation>Open page</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Show in folder</translation>
    </message>
    <message>
        <source>No (no one can answer here)</source>
        <translation>No (no one can answer here)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Paste file from clipboard</source>
        <translation>Paste file from clipboard</translation>
    </message>
    <message>
        <source>Choose path to save html</source>
        <translation>Choose path to save html</translation>
    </message>
    <message>
        <source>Generate file name</source>
        <translation>Generate file name</translation>
    </message>
    <message>
        <source>Convert and save</source>
        <translation>Convert and save</translation>
    </message>
    <message>
        <source>Choose font face and font color</source>
        <translation>Choose font face and font color</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Click to launch Library manager</source>
        <translation>Click to launch Library manager</translation>
    </message>
    <message>
        <source>Space (Tab)</source>
        <translation>Space (Tab)</translation>
    </message>
    <message>
        <source>Empty string</source>
        <translation>Empty string</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Leave as is</source>
        <translation>Leave as is</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>Smart Search</translation>
    </message>
    <message>
        <source>&amp;New file</source>
        <translation>&amp;New file</translation>
    </message>
    <message>
        <source>&amp;Open file</source>
        <translation>&amp;Open file</translation>
    </message>
    <message>
        <source>&amp;Paste file</source>
        <translation>&amp;Paste file</translation>
    </message>
    <message>
        <source>C&amp;hoose path</source>
        <translation>C&amp;hoose path</translation>
    </message>
    <message>
        <source>&amp;Generate file name</source>
        <translation>&amp;Generate file name</translation>
    </message>
    <message>
        <source>Con&amp;vert</source>
        <translation>Con&amp;vert</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Font</translation>
    </message>
    <message>
        <source>Op&amp;tions</source>
        <translation>Op&amp;tions</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>Select &amp;all</translation>
    </message>
    <message>
        <source>&amp;Save to file</source>
        <translation>&amp;Save to file</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistics</translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation>&amp;Library</translation>
    </message>
    <message>
        <source>Library &amp;manager</source>
        <translation>Library &amp;manager</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Find...</translation>
    </message>
    <message>
        <source>R&amp;eplace...</source>
        <translation>R&amp;eplace...</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>Find &amp;next</translation>
    </message>
    <message>
        <source>&amp;Page view</source>
        <translation>&amp;Page view</translation>
    </message>
    <message>
        <source>Show the converted page beside the text</source>
        <translation>Show the converted page beside the text</translation>
    </message>
    <message>
        <source>&amp;Refresh page view</source>
        <translation>&amp;Refresh page view</translation>
    </message>
</context>
<context>
    <name>LoadReport</name>
    <message>
        <source>%1 [%2] %3: %4 is out of range, %5 is used instead</source>
        <translation>%1 [%2] %3: %4 is out of range, %5 is used instead</translation>
    </message>
    <message>
        <source>%1 [%2] %3: &quot;%4&quot; cannot be read, %5 is used instead</source>
        <translation>%1 [%2] %3: &quot;%4&quot; cannot be read, %5 is used instead</translation>
    </message>
</context>
<context>
    <name>RtfErrors</name>
    <message>
        <source>the input ends with a lone backslash</source>
        <translation>the input ends with a lone backslash</translation>
    </message>
    <message>
        <source>\&apos; is not followed by two hexadecimal digits</source>
        <translation>\&apos; is not followed by two hexadecimal digits</translation>
    </message>
    <message>
        <source>control word longer than %1 letters</source>
        <translation>control word longer than %1 letters</translation>
    </message>
    <message>
        <source>the number after \%1 is too long</source>
        <translation>the number after \%1 is too long</translation>
    </message>
    <message>
        <source>\bin%1 has a negative length</source>
        <translation>\bin%1 has a negative length</translation>
    </message>
    <message>
        <source>\bin%1 runs past the end of the input</source>
        <translation>\bin%1 runs past the end of the input</translation>
    </message>
    <message>
        <source>unexpected end of input inside a group</source>
        <translation>unexpected end of input inside a group</translation>
    </message>
    <message>
        <source>unbalanced braces: content after the closing &apos;}&apos; of the document</source>
        <translation>unbalanced braces: content after the closing &apos;}&apos; of the document</translation>
    </message>
    <message>
        <source>groups nested deeper than %1 levels</source>
        <translation>groups nested deeper than %1 levels</translation>
    </message>
    <message>
        <source>the text does not begin with {\rtf</source>
        <translation>the text does not begin with {\rtf</translation>
    </message>
</context>
<context>
    <name>UndoNames</name>
    <message>
        <source>typing</source>
        <translation>typing</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>delete</translation>
    </message>
    <message>
        <source>drag and drop</source>
        <translation>drag and drop</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>cut</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>paste</translation>
    </message>
</context>
<context>
    <name>quillmar::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Visit Quillmar site.</source>
        <translation>Visit Quillmar site.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later.</source>
        <translation>Free software under the GNU General Public License, version 3 or later.</translation>
    </message>
</context>
<context>
    <name>quillmar::MainWindow</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Line: %1  Col: %2</source>
        <translation>Line: %1  Col: %2</translation>
    </message>
    <message>
        <source>: Please wait. Updating Preview area...</source>
        <translation>: Please wait. Updating Preview area...</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Fast options</source>
        <translation>Fast options</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Suggested path and name of the resulting html file. Click to change.</source>
        <translation>Suggested path and name of the resulting html file. Click to change.</translation>
    </message>
    <message>
        <source>Path and name of the resulting html</source>
        <translation>Path and name of the resulting html</translation>
    </message>
    <message>
        <source>Title for the converted html document</source>
        <translation>Title for the converted html document</translation>
    </message>
    <message>
        <source>Current title</source>
        <translation>Current title</translation>
    </message>
    <message>
        <source>Apply title</source>
        <translation>Apply title</translation>
    </message>
    <message>
        <source>Title will be applied to the resulting html file</source>
        <translation>Title will be applied to the resulting html file</translation>
    </message>
    <message>
        <source>Select rule that best describes new paragraph</source>
        <translation>Select rule that best describes new paragraph</translation>
    </message>
    <message>
        <source>%1 looks like a binary file. Load it as text?</source>
        <translation>%1 looks like a binary file. Load it as text?</translation>
    </message>
    <message>
        <source>The text has changed since it was loaded or converted. Convert it first?</source>
        <translation>The text has changed since it was loaded or converted. Convert it first?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Information</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Reopen with &amp;encoding</source>
        <translation>Reopen with &amp;encoding</translation>
    </message>
    <message>
        <source>&amp;Save as</source>
        <translation>&amp;Save as</translation>
    </message>
    <message>
        <source>&amp;Title</source>
        <translation>&amp;Title</translation>
    </message>
    <message>
        <source>&amp;Paragraph</source>
        <translation>&amp;Paragraph</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>: Loading the file... %1%</source>
        <translation>: Loading the file... %1%</translation>
    </message>
    <message>
        <source>Recent &amp;files</source>
        <translation>Recent &amp;files</translation>
    </message>
    <message>
        <source>Open a text file (Ctrl+O), paste one (Ctrl+I), drop it here or type it in, then Convert (Ctrl+R).</source>
        <translation>Open a text file (Ctrl+O), paste one (Ctrl+I), drop it here or type it in, then Convert (Ctrl+R).</translation>
    </message>
    <message>
        <source>%1 is no longer there: it leaves the recent files.</source>
        <translation>%1 is no longer there: it leaves the recent files.</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>The text is too long to show its page here (%1 MB); convert it and open the page in the browser.</source>
        <translation>The text is too long to show its page here (%1 MB); convert it and open the page in the browser.</translation>
    </message>
    <message>
        <source>%1 is too large to show here (%2 MB): Open page shows it in the browser.</source>
        <translation>%1 is too large to show here (%2 MB): Open page shows it in the browser.</translation>
    </message>
    <message>
        <source>The document analysis finds the paragraphs; this shows how it found them separated in the last conversion</source>
        <translation>The document analysis finds the paragraphs; this shows how it found them separated in the last conversion</translation>
    </message>
</context>
<context>
    <name>quillmar::OptionsDialog</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>Label &quot;&lt;!--Here!--&gt;&quot; was not found in this file.<byte value="xd"/>Please, select another one.</source>
        <translation>Label &quot;&lt;!--Here!--&gt;&quot; was not found in this file.<byte value="xd"/>Please, select another one.</translation>
    </message>
    <message>
        <source>Horizontal lines</source>
        <translation>Horizontal lines</translation>
    </message>
    <message>
        <source>Horizontal line</source>
        <translation>Horizontal line</translation>
    </message>
    <message>
        <source>Change lines to horizontal line</source>
        <translation>Change lines to horizontal line</translation>
    </message>
    <message>
        <source>Horizontal line starts with:</source>
        <translation>Horizontal line starts with:</translation>
    </message>
    <message>
        <source>Change lines containing one of his characters to horizontal line</source>
        <translation>Change lines containing one of his characters to horizontal line</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Lists</translation>
    </message>
    <message>
        <source>Process lists</source>
        <translation>Process lists</translation>
    </message>
    <message>
        <source>First symbol in the list:</source>
        <translation>First symbol in the list:</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>Process tables</source>
        <translation>Process tables</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>Header and Footer</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Enable search and replace</source>
        <translation>Enable search and replace</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Replace with</translation>
    </message>
    <message>
        <source>Add row</source>
        <translation>Add row</translation>
    </message>
    <message>
        <source>Delete row</source>
        <translation>Delete row</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Library</translation>
    </message>
    <message>
        <source>Create library</source>
        <translation>Create library</translation>
    </message>
    <message>
        <source>Check this to create library file</source>
        <translation>Check this to create library file</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Enable statistics</source>
        <translation>Enable statistics</translation>
    </message>
    <message>
        <source>Quillmar will collect statistics for processed files</source>
        <translation>Quillmar will collect statistics for processed files</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Clipboard</translation>
    </message>
    <message>
        <source>Preview Window</source>
        <translation>Preview Window</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Html template</source>
        <translation>Html template</translation>
    </message>
    <message>
        <source>Use html template</source>
        <translation>Use html template</translation>
    </message>
    <message>
        <source>This option enables Quillmar to update external 
html file with the converted text.
Please read help before using this this option.</source>
        <translation>This option enables Quillmar to update external 
html file with the converted text.
Please read help before using this this option.</translation>
    </message>
    <message>
        <source>Click to select external html file</source>
        <translation>Click to select external html file</translation>
    </message>
    <message>
        <source>Update method</source>
        <translation>Update method</translation>
    </message>
    <message>
        <source>Select whether Quillmar should add converted text to
the end or to the beginning of the external file.</source>
        <translation>Select whether Quillmar should add converted text to
the end or to the beginning of the external file.</translation>
    </message>
    <message>
        <source>Add to the end</source>
        <translation>Add to the end</translation>
    </message>
    <message>
        <source>Add to the beginning</source>
        <translation>Add to the beginning</translation>
    </message>
    <message>
        <source>Add Quillmar to the context menu of:</source>
        <translation>Add Quillmar to the context menu of:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>CSS</source>
        <translation>CSS</translation>
    </message>
    <message>
        <source>Headings</source>
        <translation>Headings</translation>
    </message>
    <message>
        <source>Paths and names</source>
        <translation>Paths and names</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Additional</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Text align</source>
        <translation>Text align</translation>
    </message>
    <message>
        <source>Select the way text will be aligned</source>
        <translation>Select the way text will be aligned</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>Insert signature in the end of the text</source>
        <translation>Insert signature in the end of the text</translation>
    </message>
    <message>
        <source>Converting options</source>
        <translation>Converting options</translation>
    </message>
    <message>
        <source>Process links</source>
        <translation>Process links</translation>
    </message>
    <message>
        <source>Delete hyphens</source>
        <translation>Delete hyphens</translation>
    </message>
    <message>
        <source>Delete &apos;-&apos; in the end of the string</source>
        <translation>Delete &apos;-&apos; in the end of the string</translation>
    </message>
    <message>
        <source>Autodetect paragraphs</source>
        <translation>Autodetect paragraphs</translation>
    </message>
    <message>
        <source>Use &lt;br&gt; against &lt;p&gt;</source>
        <translation>Use &lt;br&gt; against &lt;p&gt;</translation>
    </message>
    <message>
        <source>Retain original linefeeds</source>
        <translation>Retain original linefeeds</translation>
    </message>
    <message>
        <source>This option enables Quillmar to add &lt;br&gt; to the end of each line</source>
        <translation>This option enables Quillmar to add &lt;br&gt; to the end of each line</translation>
    </message>
    <message>
        <source>Treat empty line as linefeed</source>
        <translation>Treat empty line as linefeed</translation>
    </message>
    <message>
        <source>Quillmar will replace empty lines with &lt;br&gt;</source>
        <translation>Quillmar will replace empty lines with &lt;br&gt;</translation>
    </message>
    <message>
        <source>Compress html</source>
        <translation>Compress html</translation>
    </message>
    <message>
        <source>Enables special html compression function</source>
        <translation>Enables special html compression function</translation>
    </message>
    <message>
        <source>Run browser to view results</source>
        <translation>Run browser to view results</translation>
    </message>
    <message>
        <source>Exit when done</source>
        <translation>Exit when done</translation>
    </message>
    <message>
        <source>Sizes and colors</source>
        <translation>Sizes and colors</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Font size</translation>
    </message>
    <message>
        <source>Select font size. This option applies only resulting html</source>
        <translation>Select font size. This option applies only resulting html</translation>
    </message>
    <message>
        <source>Select font size (1..7)</source>
        <translation>Select font size (1..7)</translation>
    </message>
    <message>
        <source>Text width</source>
        <translation>Text width</translation>
    </message>
    <message>
        <source>Select text width</source>
        <translation>Select text width</translation>
    </message>
    <message>
        <source>Choose text width</source>
        <translation>Choose text width</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Background color</translation>
    </message>
    <message>
        <source>Link color</source>
        <translation>Link color</translation>
    </message>
    <message>
        <source>Click to change link color</source>
        <translation>Click to change link color</translation>
    </message>
    <message>
        <source>Visited link color</source>
        <translation>Visited link color</translation>
    </message>
    <message>
        <source>Click to change</source>
        <translation>Click to change</translation>
    </message>
    <message>
        <source>CSS Editor</source>
        <translation>CSS Editor</translation>
    </message>
    <message>
        <source>default.css</source>
        <translation>default.css</translation>
    </message>
    <message>
        <source>Load default.css</source>
        <translation>Load default.css</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Load css file</source>
        <translation>Load css file</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save css file</source>
        <translation>Save css file</translation>
    </message>
    <message>
        <source>External css</source>
        <translation>External css</translation>
    </message>
    <message>
        <source>Use only external css</source>
        <translation>Use only external css</translation>
    </message>
    <message>
        <source>Check this if you want to use external css</source>
        <translation>Check this if you want to use external css</translation>
    </message>
    <message>
        <source>External css path</source>
        <translation>External css path</translation>
    </message>
    <message>
        <source>Epigraphs detection</source>
        <translation>Epigraphs detection</translation>
    </message>
    <message>
        <source>Autodetect epigraphs</source>
        <translation>Autodetect epigraphs</translation>
    </message>
    <message>
        <source>Minimum spaces in the beginning of epigraph</source>
        <translation>Minimum spaces in the beginning of epigraph</translation>
    </message>
    <message>
        <source>Headings detection</source>
        <translation>Headings detection</translation>
    </message>
    <message>
        <source>Autodetect headings</source>
        <translation>Autodetect headings</translation>
    </message>
    <message>
        <source>Maximum heading length</source>
        <translation>Maximum heading length</translation>
    </message>
    <message>
        <source>Autodetect by spaces</source>
        <translation>Autodetect by spaces</translation>
    </message>
    <message>
        <source>Detect headings using spaces in the beginning</source>
        <translation>Detect headings using spaces in the beginning</translation>
    </message>
    <message>
        <source>Minimum spaces in the beginning of heading</source>
        <translation>Minimum spaces in the beginning of heading</translation>
    </message>
    <message>
        <source>Heading contains only UPPERCASE characters</source>
        <translation>Heading contains only UPPERCASE characters</translation>
    </message>
    <message>
        <source>Empty lines before and after heading</source>
        <translation>Empty lines before and after heading</translation>
    </message>
    <message>
        <source>Heading starts with:</source>
        <translation>Heading starts with:</translation>
    </message>
    <message>
        <source>First character in heading is number</source>
        <translation>First character in heading is number</translation>
    </message>
    <message>
        <source>Confirm headings</source>
        <translation>Confirm headings</translation>
    </message>
    <message>
        <source>If checked the program will show you Headings confirmation dialog</source>
        <translation>If checked the program will show you Headings confirmation dialog</translation>
    </message>
    <message>
        <source>Convert headings to upper case</source>
        <translation>Convert headings to upper case</translation>
    </message>
    <message>
        <source>Enable this to make all found headings to upper case</source>
        <translation>Enable this to make all found headings to upper case</translation>
    </message>
    <message>
        <source>Paths</source>
        <translation>Paths</translation>
    </message>
    <message>
        <source>Save paths</source>
        <translation>Save paths</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Names</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>Extensions</translation>
    </message>
    <message>
        <source>Add .html</source>
        <translation>Add .html</translation>
    </message>
    <message>
        <source>Change to .html</source>
        <translation>Change to .html</translation>
    </message>
    <message>
        <source>Generate names</source>
        <translation>Generate names</translation>
    </message>
    <message>
        <source>For all files</source>
        <translation>For all files</translation>
    </message>
    <message>
        <source>Only for new</source>
        <translation>Only for new</translation>
    </message>
    <message>
        <source>Don&apos;t generate</source>
        <translation>Don&apos;t generate</translation>
    </message>
    <message>
        <source>Name generation rules</source>
        <translation>Name generation rules</translation>
    </message>
    <message>
        <source>Use first line of the text</source>
        <translation>Use first line of the text</translation>
    </message>
    <message>
        <source>Use Date/Time</source>
        <translation>Use Date/Time</translation>
    </message>
    <message>
        <source>Use mask</source>
        <translation>Use mask</translation>
    </message>
    <message>
        <source>Mask:</source>
        <translation>Mask:</translation>
    </message>
    <message>
        <source>%n - increasing number
%d - current date
%t - current time
%a - author&apos;s name
%s - first line of the text
%l - second line of the text</source>
        <translation>%n - increasing number
%d - current date
%t - current time
%a - author&apos;s name
%s - first line of the text
%l - second line of the text</translation>
    </message>
    <message>
        <source>Current %n value</source>
        <translation>Current %n value</translation>
    </message>
    <message>
        <source>%n:</source>
        <translation>%n:</translation>
    </message>
    <message>
        <source>Replaces %a in the mask while the program runs; it is not saved</source>
        <translation>Replaces %a in the mask while the program runs; it is not saved</translation>
    </message>
    <message>
        <source>Author&apos;s name (%a):</source>
        <translation>Author&apos;s name (%a):</translation>
    </message>
    <message>
        <source>Enable &quot;Fast Save&quot;</source>
        <translation>Enable &quot;Fast Save&quot;</translation>
    </message>
    <message>
        <source>If file name is available then start converting after &apos;Choose path&apos; button is pressed</source>
        <translation>If file name is available then start converting after &apos;Choose path&apos; button is pressed</translation>
    </message>
    <message>
        <source>Do not confirm file name if &quot;Fast Save&quot; enabled</source>
        <translation>Do not confirm file name if &quot;Fast Save&quot; enabled</translation>
    </message>
    <message>
        <source>You don&apos;t have to confirm file name if this option is activated</source>
        <translation>You don&apos;t have to confirm file name if this option is activated</translation>
    </message>
    <message>
        <source>css files (*.css);;All files (*)</source>
        <translation>css files (*.css);;All files (*)</translation>
    </message>
    <message>
        <source>html files (*.html) (*.html *.htm);;All files (*.*) (*)</source>
        <translation>html files (*.html) (*.html *.htm);;All files (*.*) (*)</translation>
    </message>
    <message>
        <source>Page style</source>
        <translation>Page style</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Modern</translation>
    </message>
    <message>
        <source>Style of the pages</source>
        <translation>Style of the pages</translation>
    </message>
    <message>
        <source>Modern: valid HTML5 that reads well on phones, follows the reader&apos;s dark mode and prints cleanly.</source>
        <translation>Modern: valid HTML5 that reads well on phones, follows the reader&apos;s dark mode and prints cleanly.</translation>
    </message>
    <message>
        <source>A language tag such as en, de or pt-BR</source>
        <translation>A language tag such as en, de or pt-BR</translation>
    </message>
    <message>
        <source>Language of the documents</source>
        <translation>Language of the documents</translation>
    </message>
    <message>
        <source>Used only with the classic rules: the document analysis finds this by itself</source>
        <translation>Used only with the classic rules: the document analysis finds this by itself</translation>
    </message>
    <message>
        <source>with the classic rules</source>
        <translation>with the classic rules</translation>
    </message>
    <message>
        <source>by analysing the document (a modern page)</source>
        <translation>by analysing the document (a modern page)</translation>
    </message>
    <message>
        <source>Find the structure</source>
        <translation>Find the structure</translation>
    </message>
</context>
<context>
    <name>quillmar::StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Statistics</translation>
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
        <translation>Confirm found headings</translation>
    </message>
    <message>
        <source>Headings</source>
        <translation>Headings</translation>
    </message>
    <message>
        <source>Insert table of contents</source>
        <translation>Insert table of contents</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Check all</translation>
    </message>
    <message>
        <source>Press this button to confirm all found headings</source>
        <translation>Press this button to confirm all found headings</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Uncheck all</translation>
    </message>
    <message>
        <source>Press this button to disable all found headings</source>
        <translation>Press this button to disable all found headings</translation>
    </message>
    <message>
        <source>Check selected</source>
        <translation>Check selected</translation>
    </message>
    <message>
        <source>Press this button to confirm all selected headings</source>
        <translation>Press this button to confirm all selected headings</translation>
    </message>
    <message>
        <source>Uncheck selected</source>
        <translation>Uncheck selected</translation>
    </message>
    <message>
        <source>Press this button to disable all selected headings</source>
        <translation>Press this button to disable all selected headings</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>Change settings</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>The document analysis finds the headings by itself</source>
        <translation>The document analysis finds the headings by itself</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Level</translation>
    </message>
    <message>
        <source>The level of the selected headings: Title, then 1 for the top sections and deeper levels below them</source>
        <translation>The level of the selected headings: Title, then 1 for the top sections and deeper levels below them</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Raise level</source>
        <translation>Raise level</translation>
    </message>
    <message>
        <source>Press this button to raise the selected headings one level (Ctrl+Left)</source>
        <translation>Press this button to raise the selected headings one level (Ctrl+Left)</translation>
    </message>
    <message>
        <source>Lower level</source>
        <translation>Lower level</translation>
    </message>
    <message>
        <source>Press this button to lower the selected headings one level (Ctrl+Right)</source>
        <translation>Press this button to lower the selected headings one level (Ctrl+Right)</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Level %1</translation>
    </message>
</context>
<context>
    <name>quillmar::FindBar</name>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>Fi&amp;nd:</translation>
    </message>
    <message>
        <source>Ne&amp;xt</source>
        <translation>Ne&amp;xt</translation>
    </message>
    <message>
        <source>Pre&amp;vious</source>
        <translation>Pre&amp;vious</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Match &amp;case</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Replace wit&amp;h:</source>
        <translation>Replace wit&amp;h:</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Replace</translation>
    </message>
    <message>
        <source>Replace &amp;all</source>
        <translation>Replace &amp;all</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>No match</translation>
    </message>
    <message>
        <source>Replaced: %1</source>
        <translation>Replaced: %1</translation>
    </message>
</context>
</TS>
