<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Messages</name>
    <message>
        <source>Complete!</source>
        <translation>Готово!</translation>
    </message>
    <message>
        <source>Headings:</source>
        <translation>Заголовков:</translation>
    </message>
    <message>
        <source>found</source>
        <translation>найдено</translation>
    </message>
    <message>
        <source>Files processed</source>
        <translation>Обработано файлов</translation>
    </message>
    <message>
        <source>Lines processed</source>
        <translation>Обработано строк</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Всего</translation>
    </message>
    <message>
        <source>There is no text in the clipboard</source>
        <translation>В буфере обмена нет текста</translation>
    </message>
    <message>
        <source>Please, select another html file name.</source>
        <translation>Выберите другое имя HTML-файла.</translation>
    </message>
    <message>
        <source>External html file does not exists.<byte value="xd"/>Please select another one.</source>
        <translation>Внешний HTML-файл не существует.<byte value="xd"/>Выберите другой файл.</translation>
    </message>
    <message>
        <source>Label &quot;&lt;!--Here!--&gt;&quot; was not found in the external file.<byte value="xd"/>Please, select another one.</source>
        <translation>Метка &quot;&lt;!--Here!--&gt;&quot; не найдена во внешнем файле.<byte value="xd"/>Выберите другой файл.</translation>
    </message>
    <message>
        <source>: Analysing text...</source>
        <translation>: Анализ текста...</translation>
    </message>
    <message>
        <source>: Searching for Headings: </source>
        <translation>: Поиск заголовков: </translation>
    </message>
    <message>
        <source>: Загружаем файл в кодировке DOS. Ждите...</source>
        <translation>: Загружаем файл в кодировке DOS. Ждите...</translation>
    </message>
    <message>
        <source>Cancelled: the page holds only the part converted so far.</source>
        <translation>Прервано: страница содержит только уже преобразованную часть.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Supported files (*.txt *.rtf)</source>
        <translation>Поддерживаемые файлы (*.txt *.rtf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Open *.txt file</source>
        <translation>Открыть *.txt файл</translation>
    </message>
</context>
<context>
    <name>ReadingWarnings</name>
    <message>
        <source>%1:%2: byte 0x%3 is not UTF-8, read as &quot;%4&quot;</source>
        <translation>%1:%2: байт 0x%3 не является UTF-8, прочитан как &quot;%4&quot;</translation>
    </message>
    <message>
        <source>%1: %2 more bytes are not UTF-8, read the same way</source>
        <translation>%1: ещё байтов не в UTF-8: %2, прочитаны так же</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>%1: no browser or viewer could be started for it</source>
        <translation>%1: не удалось запустить браузер или программу просмотра</translation>
    </message>
    <message>
        <source>The conversion was stopped before its end.
%1 holds the page of an earlier run.</source>
        <translation>Преобразование остановлено до конца.
%1 содержит страницу предыдущего запуска.</translation>
    </message>
    <message>
        <source>Keep the previous page</source>
        <translation>Оставить прежнюю страницу</translation>
    </message>
    <message>
        <source>Replace it with the partial page</source>
        <translation>Заменить неполной страницей</translation>
    </message>
    <message>
        <source>Open page</source>
        <translation>Открыть страницу</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Показать в папке</translation>
    </message>
    <message>
        <source>No (no one can answer here)</source>
        <translation>Нет (здесь некому ответить)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Paste file from clipboard</source>
        <translation>Вставить файл из буфера обмена</translation>
    </message>
    <message>
        <source>Choose path to save html</source>
        <translation>Выбрать путь для сохранения HTML</translation>
    </message>
    <message>
        <source>Generate file name</source>
        <translation>Сгенерировать имя файла</translation>
    </message>
    <message>
        <source>Convert and save</source>
        <translation>Преобразовать и сохранить</translation>
    </message>
    <message>
        <source>Choose font face and font color</source>
        <translation>Выбрать шрифт и его цвет</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Click to launch Library manager</source>
        <translation>Нажмите, чтобы запустить диспетчер библиотеки</translation>
    </message>
    <message>
        <source>Space (Tab)</source>
        <translation>Пробел (Tab)</translation>
    </message>
    <message>
        <source>Empty string</source>
        <translation>Пустая строка</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Leave as is</source>
        <translation>Оставить как есть</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>Интеллектуальный поиск</translation>
    </message>
    <message>
        <source>&amp;New file</source>
        <translation>&amp;Новый файл</translation>
    </message>
    <message>
        <source>&amp;Open file</source>
        <translation>&amp;Открыть файл</translation>
    </message>
    <message>
        <source>&amp;Paste file</source>
        <translation>&amp;Вставить файл</translation>
    </message>
    <message>
        <source>C&amp;hoose path</source>
        <translation>Выбрать &amp;путь</translation>
    </message>
    <message>
        <source>&amp;Generate file name</source>
        <translation>С&amp;генерировать имя файла</translation>
    </message>
    <message>
        <source>Con&amp;vert</source>
        <translation>П&amp;реобразовать</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Шрифт</translation>
    </message>
    <message>
        <source>Op&amp;tions</source>
        <translation>Н&amp;астройки</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>Выд&amp;елить всё</translation>
    </message>
    <message>
        <source>&amp;Save to file</source>
        <translation>&amp;Сохранить в файл</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>С&amp;татистика</translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation>&amp;Библиотека</translation>
    </message>
    <message>
        <source>Library &amp;manager</source>
        <translation>&amp;Диспетчер библиотеки</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>Со&amp;здать</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Откр&amp;ыть</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Найти...</translation>
    </message>
    <message>
        <source>R&amp;eplace...</source>
        <translation>&amp;Заменить...</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>Найти &amp;далее</translation>
    </message>
    <message>
        <source>&amp;Page view</source>
        <translation>Просмотр &amp;страницы</translation>
    </message>
    <message>
        <source>Show the converted page beside the text</source>
        <translation>Показать преобразованную страницу рядом с текстом</translation>
    </message>
    <message>
        <source>&amp;Refresh page view</source>
        <translation>&amp;Обновить просмотр</translation>
    </message>
</context>
<context>
    <name>LoadReport</name>
    <message>
        <source>%1 [%2] %3: %4 is out of range, %5 is used instead</source>
        <translation>%1 [%2] %3: значение %4 вне допустимого диапазона, вместо него используется %5</translation>
    </message>
    <message>
        <source>%1 [%2] %3: &quot;%4&quot; cannot be read, %5 is used instead</source>
        <translation>%1 [%2] %3: не удаётся прочитать значение &quot;%4&quot;, вместо него используется %5</translation>
    </message>
</context>
<context>
    <name>RtfErrors</name>
    <message>
        <source>the input ends with a lone backslash</source>
        <translation>входные данные заканчиваются одиночной обратной косой чертой</translation>
    </message>
    <message>
        <source>\&apos; is not followed by two hexadecimal digits</source>
        <translation>после \&apos; нет двух шестнадцатеричных цифр</translation>
    </message>
    <message>
        <source>control word longer than %1 letters</source>
        <translation>управляющее слово длиннее %1 букв</translation>
    </message>
    <message>
        <source>the number after \%1 is too long</source>
        <translation>слишком длинное число после \%1</translation>
    </message>
    <message>
        <source>\bin%1 has a negative length</source>
        <translation>\bin%1 имеет отрицательную длину</translation>
    </message>
    <message>
        <source>\bin%1 runs past the end of the input</source>
        <translation>\bin%1 выходит за пределы входных данных</translation>
    </message>
    <message>
        <source>unexpected end of input inside a group</source>
        <translation>неожиданный конец входных данных внутри группы</translation>
    </message>
    <message>
        <source>unbalanced braces: content after the closing &apos;}&apos; of the document</source>
        <translation>несбалансированные фигурные скобки: содержимое после закрывающей &apos;}&apos; документа</translation>
    </message>
    <message>
        <source>groups nested deeper than %1 levels</source>
        <translation>группы вложены глубже %1 уровней</translation>
    </message>
    <message>
        <source>the text does not begin with {\rtf</source>
        <translation>текст не начинается с {\rtf</translation>
    </message>
</context>
<context>
    <name>UndoNames</name>
    <message>
        <source>typing</source>
        <translation>ввод</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>удаление</translation>
    </message>
    <message>
        <source>drag and drop</source>
        <translation>перетаскивание</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>вырезание</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>вставку</translation>
    </message>
</context>
<context>
    <name>quillmar::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Visit Quillmar site.</source>
        <translation>Посетить сайт Quillmar.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later.</source>
        <translation>Свободная программа под лицензией GNU General Public License версии 3 или более поздней.</translation>
    </message>
</context>
<context>
    <name>quillmar::MainWindow</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Line: %1  Col: %2</source>
        <translation>Строка: %1  Столбец: %2</translation>
    </message>
    <message>
        <source>: Please wait. Updating Preview area...</source>
        <translation>: Подождите. Обновляется область просмотра...</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Fast options</source>
        <translation>Быстрые настройки</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Предварительный просмотр</translation>
    </message>
    <message>
        <source>Suggested path and name of the resulting html file. Click to change.</source>
        <translation>Предлагаемый путь и имя итогового HTML-файла. Нажмите, чтобы изменить.</translation>
    </message>
    <message>
        <source>Path and name of the resulting html</source>
        <translation>Путь и имя итогового HTML-файла</translation>
    </message>
    <message>
        <source>Title for the converted html document</source>
        <translation>Название преобразованного HTML-документа</translation>
    </message>
    <message>
        <source>Current title</source>
        <translation>Текущее название</translation>
    </message>
    <message>
        <source>Apply title</source>
        <translation>Применить название</translation>
    </message>
    <message>
        <source>Title will be applied to the resulting html file</source>
        <translation>Название будет применено к итоговому HTML-файлу</translation>
    </message>
    <message>
        <source>Select rule that best describes new paragraph</source>
        <translation>Выберите правило, которое лучше всего описывает начало нового абзаца</translation>
    </message>
    <message>
        <source>%1 looks like a binary file. Load it as text?</source>
        <translation>%1 похож на двоичный файл. Загрузить его как текст?</translation>
    </message>
    <message>
        <source>The text has changed since it was loaded or converted. Convert it first?</source>
        <translation>Текст изменён после загрузки или преобразования. Сначала преобразовать его?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Информация</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>Reopen with &amp;encoding</source>
        <translation>Открыть заново в &amp;кодировке</translation>
    </message>
    <message>
        <source>&amp;Save as</source>
        <translation>&amp;Сохранить как</translation>
    </message>
    <message>
        <source>&amp;Title</source>
        <translation>&amp;Название</translation>
    </message>
    <message>
        <source>&amp;Paragraph</source>
        <translation>&amp;Абзац</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>: Loading the file... %1%</source>
        <translation>: Загрузка файла... %1%</translation>
    </message>
    <message>
        <source>Recent &amp;files</source>
        <translation>Недавние &amp;файлы</translation>
    </message>
    <message>
        <source>Open a text file (Ctrl+O), paste one (Ctrl+I), drop it here or type it in, then Convert (Ctrl+R).</source>
        <translation>Откройте текстовый файл (Ctrl+O), вставьте его (Ctrl+I), перетащите сюда или наберите текст, затем нажмите «Преобразовать» (Ctrl+R).</translation>
    </message>
    <message>
        <source>%1 is no longer there: it leaves the recent files.</source>
        <translation>%1 больше не существует и удаляется из недавних файлов.</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>The text is too long to show its page here (%1 MB); convert it and open the page in the browser.</source>
        <translation>Текст слишком длинный, чтобы показать его страницу здесь (%1 МБ); преобразуйте его и откройте страницу в браузере.</translation>
    </message>
    <message>
        <source>%1 is too large to show here (%2 MB): Open page shows it in the browser.</source>
        <translation>%1 слишком велик, чтобы показать его здесь (%2 МБ): «Открыть страницу» покажет его в браузере.</translation>
    </message>
    <message>
        <source>The document analysis finds the paragraphs; this shows how it found them separated in the last conversion</source>
        <translation>Абзацы находит анализ документа; здесь показано, как они были разделены при последнем преобразовании</translation>
    </message>
</context>
<context>
    <name>quillmar::OptionsDialog</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» не является допустимым целым числом</translation>
    </message>
    <message>
        <source>Label &quot;&lt;!--Here!--&gt;&quot; was not found in this file.<byte value="xd"/>Please, select another one.</source>
        <translation>Метка &quot;&lt;!--Here!--&gt;&quot; не найдена в этом файле.<byte value="xd"/>Выберите другой файл.</translation>
    </message>
    <message>
        <source>Horizontal lines</source>
        <translation>Горизонтальные линии</translation>
    </message>
    <message>
        <source>Horizontal line</source>
        <translation>Горизонтальная линия</translation>
    </message>
    <message>
        <source>Change lines to horizontal line</source>
        <translation>Заменять такие строки горизонтальной линией</translation>
    </message>
    <message>
        <source>Horizontal line starts with:</source>
        <translation>Горизонтальная линия начинается с:</translation>
    </message>
    <message>
        <source>Change lines containing one of his characters to horizontal line</source>
        <translation>Заменять горизонтальной линией строки, начинающиеся с одного из этих символов</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Списки</translation>
    </message>
    <message>
        <source>Process lists</source>
        <translation>Обрабатывать списки</translation>
    </message>
    <message>
        <source>First symbol in the list:</source>
        <translation>Первый символ пункта списка:</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Таблицы</translation>
    </message>
    <message>
        <source>Process tables</source>
        <translation>Обрабатывать таблицы</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Разделитель</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>Верхняя и нижняя границы</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Замена</translation>
    </message>
    <message>
        <source>Enable search and replace</source>
        <translation>Включить поиск и замену</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Заменить на</translation>
    </message>
    <message>
        <source>Add row</source>
        <translation>Добавить строку</translation>
    </message>
    <message>
        <source>Delete row</source>
        <translation>Удалить строку</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Библиотека</translation>
    </message>
    <message>
        <source>Create library</source>
        <translation>Создавать библиотеку</translation>
    </message>
    <message>
        <source>Check this to create library file</source>
        <translation>Отметьте, чтобы создавать файл библиотеки</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Enable statistics</source>
        <translation>Вести статистику</translation>
    </message>
    <message>
        <source>Quillmar will collect statistics for processed files</source>
        <translation>Quillmar будет собирать статистику по обработанным файлам</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Вывод</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Буфер обмена</translation>
    </message>
    <message>
        <source>Preview Window</source>
        <translation>Окно просмотра</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Html template</source>
        <translation>HTML-шаблон</translation>
    </message>
    <message>
        <source>Use html template</source>
        <translation>Использовать HTML-шаблон</translation>
    </message>
    <message>
        <source>This option enables Quillmar to update external 
html file with the converted text.
Please read help before using this this option.</source>
        <translation>Этот параметр позволяет Quillmar обновлять внешний 
HTML-файл преобразованным текстом.
Прежде чем включать его, прочитайте справку.</translation>
    </message>
    <message>
        <source>Click to select external html file</source>
        <translation>Нажмите, чтобы выбрать внешний HTML-файл</translation>
    </message>
    <message>
        <source>Update method</source>
        <translation>Способ обновления</translation>
    </message>
    <message>
        <source>Select whether Quillmar should add converted text to
the end or to the beginning of the external file.</source>
        <translation>Выберите, куда Quillmar будет добавлять преобразованный текст:
в конец или в начало внешнего файла.</translation>
    </message>
    <message>
        <source>Add to the end</source>
        <translation>Добавлять в конец</translation>
    </message>
    <message>
        <source>Add to the beginning</source>
        <translation>Добавлять в начало</translation>
    </message>
    <message>
        <source>Add Quillmar to the context menu of:</source>
        <translation>Добавить Quillmar в контекстное меню файлов:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Основные</translation>
    </message>
    <message>
        <source>CSS</source>
        <translation>CSS</translation>
    </message>
    <message>
        <source>Headings</source>
        <translation>Заголовки</translation>
    </message>
    <message>
        <source>Paths and names</source>
        <translation>Пути и имена</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Дополнительные</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Расширенные</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Text align</source>
        <translation>Выравнивание текста</translation>
    </message>
    <message>
        <source>Select the way text will be aligned</source>
        <translation>Выберите способ выравнивания текста</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>По левому краю</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>По правому краю</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Подпись</translation>
    </message>
    <message>
        <source>Insert signature in the end of the text</source>
        <translation>Вставлять подпись в конце текста</translation>
    </message>
    <message>
        <source>Converting options</source>
        <translation>Параметры преобразования</translation>
    </message>
    <message>
        <source>Process links</source>
        <translation>Обрабатывать ссылки</translation>
    </message>
    <message>
        <source>Delete hyphens</source>
        <translation>Удалять переносы</translation>
    </message>
    <message>
        <source>Delete &apos;-&apos; in the end of the string</source>
        <translation>Удалять «-» в конце строки</translation>
    </message>
    <message>
        <source>Autodetect paragraphs</source>
        <translation>Автоопределение абзацев</translation>
    </message>
    <message>
        <source>Use &lt;br&gt; against &lt;p&gt;</source>
        <translation>Использовать &lt;br&gt; вместо &lt;p&gt;</translation>
    </message>
    <message>
        <source>Retain original linefeeds</source>
        <translation>Сохранять исходные переводы строк</translation>
    </message>
    <message>
        <source>This option enables Quillmar to add &lt;br&gt; to the end of each line</source>
        <translation>Этот параметр позволяет Quillmar добавлять &lt;br&gt; в конец каждой строки</translation>
    </message>
    <message>
        <source>Treat empty line as linefeed</source>
        <translation>Считать пустую строку переводом строки</translation>
    </message>
    <message>
        <source>Quillmar will replace empty lines with &lt;br&gt;</source>
        <translation>Quillmar будет заменять пустые строки на &lt;br&gt;</translation>
    </message>
    <message>
        <source>Compress html</source>
        <translation>Сжимать HTML</translation>
    </message>
    <message>
        <source>Enables special html compression function</source>
        <translation>Включает особое сжатие HTML-кода</translation>
    </message>
    <message>
        <source>Run browser to view results</source>
        <translation>Открывать результат в браузере</translation>
    </message>
    <message>
        <source>Exit when done</source>
        <translation>Выходить по завершении</translation>
    </message>
    <message>
        <source>Sizes and colors</source>
        <translation>Размеры и цвета</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Размер шрифта</translation>
    </message>
    <message>
        <source>Select font size. This option applies only resulting html</source>
        <translation>Выберите размер шрифта. Параметр влияет только на итоговый HTML</translation>
    </message>
    <message>
        <source>Select font size (1..7)</source>
        <translation>Выберите размер шрифта (1..7)</translation>
    </message>
    <message>
        <source>Text width</source>
        <translation>Ширина текста</translation>
    </message>
    <message>
        <source>Select text width</source>
        <translation>Выберите ширину текста</translation>
    </message>
    <message>
        <source>Choose text width</source>
        <translation>Укажите ширину текста</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Цвет фона</translation>
    </message>
    <message>
        <source>Link color</source>
        <translation>Цвет ссылок</translation>
    </message>
    <message>
        <source>Click to change link color</source>
        <translation>Нажмите, чтобы изменить цвет ссылок</translation>
    </message>
    <message>
        <source>Visited link color</source>
        <translation>Цвет посещённых ссылок</translation>
    </message>
    <message>
        <source>Click to change</source>
        <translation>Нажмите, чтобы изменить</translation>
    </message>
    <message>
        <source>CSS Editor</source>
        <translation>Редактор CSS</translation>
    </message>
    <message>
        <source>default.css</source>
        <translation>default.css</translation>
    </message>
    <message>
        <source>Load default.css</source>
        <translation>Загрузить default.css</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Load css file</source>
        <translation>Загрузить CSS-файл</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save css file</source>
        <translation>Сохранить CSS-файл</translation>
    </message>
    <message>
        <source>External css</source>
        <translation>Внешний CSS</translation>
    </message>
    <message>
        <source>Use only external css</source>
        <translation>Использовать только внешний CSS</translation>
    </message>
    <message>
        <source>Check this if you want to use external css</source>
        <translation>Отметьте, если хотите использовать внешний CSS</translation>
    </message>
    <message>
        <source>External css path</source>
        <translation>Путь к внешнему CSS</translation>
    </message>
    <message>
        <source>Epigraphs detection</source>
        <translation>Распознавание эпиграфов</translation>
    </message>
    <message>
        <source>Autodetect epigraphs</source>
        <translation>Автоопределение эпиграфов</translation>
    </message>
    <message>
        <source>Minimum spaces in the beginning of epigraph</source>
        <translation>Минимум пробелов в начале эпиграфа</translation>
    </message>
    <message>
        <source>Headings detection</source>
        <translation>Распознавание заголовков</translation>
    </message>
    <message>
        <source>Autodetect headings</source>
        <translation>Автоопределение заголовков</translation>
    </message>
    <message>
        <source>Maximum heading length</source>
        <translation>Максимальная длина заголовка</translation>
    </message>
    <message>
        <source>Autodetect by spaces</source>
        <translation>Определение по пробелам</translation>
    </message>
    <message>
        <source>Detect headings using spaces in the beginning</source>
        <translation>Определять заголовки по пробелам в начале строки</translation>
    </message>
    <message>
        <source>Minimum spaces in the beginning of heading</source>
        <translation>Минимум пробелов в начале заголовка</translation>
    </message>
    <message>
        <source>Heading contains only UPPERCASE characters</source>
        <translation>Заголовок состоит только из ПРОПИСНЫХ букв</translation>
    </message>
    <message>
        <source>Empty lines before and after heading</source>
        <translation>Пустые строки до и после заголовка</translation>
    </message>
    <message>
        <source>Heading starts with:</source>
        <translation>Заголовок начинается с:</translation>
    </message>
    <message>
        <source>First character in heading is number</source>
        <translation>Заголовок начинается с цифры</translation>
    </message>
    <message>
        <source>Confirm headings</source>
        <translation>Подтверждать заголовки</translation>
    </message>
    <message>
        <source>If checked the program will show you Headings confirmation dialog</source>
        <translation>Если отмечено, программа покажет окно подтверждения заголовков</translation>
    </message>
    <message>
        <source>Convert headings to upper case</source>
        <translation>Переводить заголовки в верхний регистр</translation>
    </message>
    <message>
        <source>Enable this to make all found headings to upper case</source>
        <translation>Включите, чтобы переводить все найденные заголовки в верхний регистр</translation>
    </message>
    <message>
        <source>Paths</source>
        <translation>Пути</translation>
    </message>
    <message>
        <source>Save paths</source>
        <translation>Запоминать пути</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Имена</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>Расширения</translation>
    </message>
    <message>
        <source>Add .html</source>
        <translation>Добавлять .html</translation>
    </message>
    <message>
        <source>Change to .html</source>
        <translation>Заменять на .html</translation>
    </message>
    <message>
        <source>Generate names</source>
        <translation>Генерация имён</translation>
    </message>
    <message>
        <source>For all files</source>
        <translation>Для всех файлов</translation>
    </message>
    <message>
        <source>Only for new</source>
        <translation>Только для новых</translation>
    </message>
    <message>
        <source>Don&apos;t generate</source>
        <translation>Не генерировать</translation>
    </message>
    <message>
        <source>Name generation rules</source>
        <translation>Правила генерации имён</translation>
    </message>
    <message>
        <source>Use first line of the text</source>
        <translation>Использовать первую строку текста</translation>
    </message>
    <message>
        <source>Use Date/Time</source>
        <translation>Использовать дату и время</translation>
    </message>
    <message>
        <source>Use mask</source>
        <translation>Использовать маску</translation>
    </message>
    <message>
        <source>Mask:</source>
        <translation>Маска:</translation>
    </message>
    <message>
        <source>%n - increasing number
%d - current date
%t - current time
%a - author&apos;s name
%s - first line of the text
%l - second line of the text</source>
        <translation>%n - возрастающий номер
%d - текущая дата
%t - текущее время
%a - имя автора
%s - первая строка текста
%l - вторая строка текста</translation>
    </message>
    <message>
        <source>Current %n value</source>
        <translation>Текущее значение %n</translation>
    </message>
    <message>
        <source>%n:</source>
        <translation>%n:</translation>
    </message>
    <message>
        <source>Replaces %a in the mask while the program runs; it is not saved</source>
        <translation>Подставляется вместо %a в маске, пока программа работает; не сохраняется</translation>
    </message>
    <message>
        <source>Author&apos;s name (%a):</source>
        <translation>Имя автора (%a):</translation>
    </message>
    <message>
        <source>Enable &quot;Fast Save&quot;</source>
        <translation>Включить «Быстрое сохранение»</translation>
    </message>
    <message>
        <source>If file name is available then start converting after &apos;Choose path&apos; button is pressed</source>
        <translation>Если имя файла уже есть, преобразование начнётся сразу после нажатия кнопки «Выбрать путь»</translation>
    </message>
    <message>
        <source>Do not confirm file name if &quot;Fast Save&quot; enabled</source>
        <translation>Не подтверждать имя файла при включённом «Быстром сохранении»</translation>
    </message>
    <message>
        <source>You don&apos;t have to confirm file name if this option is activated</source>
        <translation>Если параметр включён, подтверждать имя файла не нужно</translation>
    </message>
    <message>
        <source>css files (*.css);;All files (*)</source>
        <translation>CSS-файлы (*.css);;Все файлы (*)</translation>
    </message>
    <message>
        <source>html files (*.html) (*.html *.htm);;All files (*.*) (*)</source>
        <translation>HTML-файлы (*.html) (*.html *.htm);;Все файлы (*.*) (*)</translation>
    </message>
    <message>
        <source>Page style</source>
        <translation>Стиль страниц</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Классический</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Современный</translation>
    </message>
    <message>
        <source>Style of the pages</source>
        <translation>Стиль страниц</translation>
    </message>
    <message>
        <source>Modern: valid HTML5 that reads well on phones, follows the reader&apos;s dark mode and prints cleanly.</source>
        <translation>Современный: корректный HTML5, удобный для чтения на телефоне, следует тёмной теме читателя и аккуратно печатается.</translation>
    </message>
    <message>
        <source>A language tag such as en, de or pt-BR</source>
        <translation>Код языка, например en, de или pt-BR</translation>
    </message>
    <message>
        <source>Language of the documents</source>
        <translation>Язык документов</translation>
    </message>
    <message>
        <source>Used only with the classic rules: the document analysis finds this by itself</source>
        <translation>Только для классических правил: анализ документа находит это сам</translation>
    </message>
    <message>
        <source>with the classic rules</source>
        <translation>по классическим правилам</translation>
    </message>
    <message>
        <source>by analysing the document (a modern page)</source>
        <translation>анализом документа (современная страница)</translation>
    </message>
    <message>
        <source>Find the structure</source>
        <translation>Определять структуру</translation>
    </message>
</context>
<context>
    <name>quillmar::StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>quillmar::HeadingDialog</name>
    <message>
        <source>Confirm found headings</source>
        <translation>Подтверждение найденных заголовков</translation>
    </message>
    <message>
        <source>Headings</source>
        <translation>Заголовки</translation>
    </message>
    <message>
        <source>Insert table of contents</source>
        <translation>Вставить оглавление</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Отметить все</translation>
    </message>
    <message>
        <source>Press this button to confirm all found headings</source>
        <translation>Нажмите, чтобы подтвердить все найденные заголовки</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Снять все</translation>
    </message>
    <message>
        <source>Press this button to disable all found headings</source>
        <translation>Нажмите, чтобы отключить все найденные заголовки</translation>
    </message>
    <message>
        <source>Check selected</source>
        <translation>Отметить выделенные</translation>
    </message>
    <message>
        <source>Press this button to confirm all selected headings</source>
        <translation>Нажмите, чтобы подтвердить все выделенные заголовки</translation>
    </message>
    <message>
        <source>Uncheck selected</source>
        <translation>Снять выделенные</translation>
    </message>
    <message>
        <source>Press this button to disable all selected headings</source>
        <translation>Нажмите, чтобы отключить все выделенные заголовки</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>Изменить настройки</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The document analysis finds the headings by itself</source>
        <translation>Анализ документа сам находит заголовки</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Уровень</translation>
    </message>
    <message>
        <source>The level of the selected headings: Title, then 1 for the top sections and deeper levels below them</source>
        <translation>Уровень выбранных заголовков: Заглавие, затем 1 для верхних разделов и более глубокие уровни под ними</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Заглавие</translation>
    </message>
    <message>
        <source>Raise level</source>
        <translation>Уровень выше</translation>
    </message>
    <message>
        <source>Press this button to raise the selected headings one level (Ctrl+Left)</source>
        <translation>Поднять выбранные заголовки на один уровень (Ctrl+Влево)</translation>
    </message>
    <message>
        <source>Lower level</source>
        <translation>Уровень ниже</translation>
    </message>
    <message>
        <source>Press this button to lower the selected headings one level (Ctrl+Right)</source>
        <translation>Опустить выбранные заголовки на один уровень (Ctrl+Вправо)</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Уровень %1</translation>
    </message>
</context>
<context>
    <name>quillmar::FindBar</name>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>На&amp;йти:</translation>
    </message>
    <message>
        <source>Ne&amp;xt</source>
        <translation>&amp;Далее</translation>
    </message>
    <message>
        <source>Pre&amp;vious</source>
        <translation>На&amp;зад</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Учитывать регистр</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Replace wit&amp;h:</source>
        <translation>За&amp;менить на:</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>Замени&amp;ть</translation>
    </message>
    <message>
        <source>Replace &amp;all</source>
        <translation>Заменить &amp;всё</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Не найдено</translation>
    </message>
    <message>
        <source>Replaced: %1</source>
        <translation>Заменено: %1</translation>
    </message>
</context>
</TS>
