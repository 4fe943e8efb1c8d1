<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Messages</name>
    <message>
        <source>Complete!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Headings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files processed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines processed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no text in the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please, select another html file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External html file does not exists.<byte value="xd"/>Please select another one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label &quot;&lt;!--Here!--&gt;&quot; was not found in the external file.<byte value="xd"/>Please, select another one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: Analysing text...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: Searching for Headings: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Supported files (*.txt *.rtf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>New file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste file from clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose path to save html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert and save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose font face and font color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to launch Library manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space (Tab)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave as is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TUndoNames</name>
    <message>
        <source>typing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>drag and drop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paste</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillmar::TAboutBox</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit Quillmar site.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillmar::TForm1</name>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line: %1  Col: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: Please wait. Updating Preview area...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggested path and name of the resulting html file. Click to change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path and name of the resulting html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title for the converted html document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title will be applied to the resulting html file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select rule that best describes new paragraph</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillmar::TForm2</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label &quot;&lt;!--Here!--&gt;&quot; was not found in this file.<byte value="xd"/>Please, select another one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change lines to horizontal line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal line starts with:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change lines containing one of his characters to horizontal line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First symbol in the list:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable search and replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check this to create library file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillmar will collect statistics for processed files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Html template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use html template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This option enables Quillmar to update external 
html file with the converted text.
Please read help before using this this option.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to select external html file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select whether Quillmar should add converted text to
the end or to the beginning of the external file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to the beginning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Quillmar to the context menu of:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Headings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paths and names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text align</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the way text will be aligned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert signature in the end of the text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete hyphens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete &apos;-&apos; in the end of the string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autodetect paragraphs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use &lt;br&gt; against &lt;p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retain original linefeeds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This option enables Quillmar to add &lt;br&gt; to the end of each line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treat empty line as linefeed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillmar will replace empty lines with &lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compress html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enables special html compression function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run browser to view results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit when done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sizes and colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select font size. This option applies only resulting html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select font size (1..7)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select text width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose text width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to change link color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visited link color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSS Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>default.css</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load default.css</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load css file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save css file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External css</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use only external css</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check this if you want to use external css</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External css path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Epigraphs detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autodetect epigraphs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum spaces in the beginning of epigraph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Headings detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autodetect headings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum heading length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autodetect by spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detect headings using spaces in the beginning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum spaces in the beginning of heading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heading contains only UPPERCASE characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty lines before and after heading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heading starts with:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First character in heading is number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm headings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If checked the program will show you Headings confirmation dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert headings to upper case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable this to make all found headings to upper case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save paths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add .html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change to .html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For all files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only for new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t generate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name generation rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use first line of the text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Date/Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%n - increasing number
%d - current date
%t - current time
%a - author&apos;s name
%s - first line of the text
%l - second line of the text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current %n value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%n:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaces %a in the mask while the program runs; it is not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author&apos;s name (%a):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable &quot;Fast Save&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If file name is available then start converting after &apos;Choose path&apos; button is pressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not confirm file name if &quot;Fast Save&quot; enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You don&apos;t have to confirm file name if this option is activated</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillmar::TForm4</name>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillmar::TForm5</name>
    <message>
        <source>Confirm found headings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Headings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert table of contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press this button to confirm all found headings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press this button to disable all found headings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press this button to confirm all selected headings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncheck selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press this button to disable all selected headings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
