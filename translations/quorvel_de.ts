<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AdviceLine</name>
    <message>
        <source>Best: hold nothing, draw five (%1)</source>
        <extracomment>The advice line under the table&apos;s buttons, at most 45 characters with %1 up to &quot;800.00&quot;: the value per coin of drawing five new cards.</extracomment>
        <translation>Beste: nichts halten, 5 ziehen (%1)</translation>
    </message>
    <message>
        <source>Best: hold %1 (%2)</source>
        <extracomment>The advice line under the table&apos;s buttons, at most 45 characters: %1 the cards to hold (up to five, as &quot;J♥ Q♥ K♥&quot;), %2 their value per coin (up to &quot;800.00&quot;).</extracomment>
        <translation>Beste: %1 halten (%2)</translation>
    </message>
    <message>
        <source>&lt;%1</source>
        <extracomment>What a hold costs when it is below a hundredth: &quot;&lt;0.01&quot;.</extracomment>
        <translation>&lt;%1</translation>
    </message>
    <message>
        <source>Yours %1, costs %2 - DRAW again</source>
        <extracomment>The advice line when DRAW was held back, at most 45 characters: %1 the value per coin of the player&apos;s hold, %2 what it costs against the best (each up to &quot;800.00&quot;); DRAW is the button&apos;s lettering and stays as it is.</extracomment>
        <translation>Ihre %1, kostet %2 - DRAW erneut</translation>
    </message>
</context>
<context>
    <name>ClearQuestion</name>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Quorvel could not clear %1: %2.

They stay as they were.</source>
        <extracomment>%1 what was to be cleared (&quot;the statistics&quot;), %2 why it could not be.</extracomment>
        <translation>Quorvel konnte %1 nicht löschen: %2.

Alles bleibt, wie es war.</translation>
    </message>
</context>
<context>
    <name>CreditChart</name>
    <message>
        <source>The credit chart cannot be shown: %1</source>
        <translation>Das Diagramm Kontostand kann nicht angezeigt werden: %1</translation>
    </message>
    <message>
        <source>Credits after each game</source>
        <translation>Guthaben nach jedem Spiel</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Credit balance</source>
        <translation>Kontostand</translation>
    </message>
</context>
<context>
    <name>Form1Model</name>
    <message>
        <source>Deal cards!</source>
        <translation>Karten austeilen!</translation>
    </message>
    <message>
        <source>Quorvel draw poker - play credits only</source>
        <translation>Quorvel Draw Poker - nur Spielguthaben</translation>
    </message>
    <message>
        <source>Gamble!</source>
        <translation>Riskieren!</translation>
    </message>
</context>
<context>
    <name>HighscoreTable</name>
    <message>
        <source>&quot;%1&quot; holds far too many wins</source>
        <extracomment>A problem found in the saved high scores, quoted in a longer message. %1 is the name of the list of wins, as the file spells it.</extracomment>
        <translation>„%1“ enthält viel zu viele Gewinne</translation>
    </message>
    <message>
        <source>win %1 is not an object</source>
        <extracomment>A problem found in the saved high scores, quoted in a longer message. %1 is the place of a win in the list, 1 for the biggest; an object is a group of named fields.</extracomment>
        <translation>Gewinn %1 ist kein Objekt</translation>
    </message>
    <message>
        <source>win %1</source>
        <extracomment>The place of a win in the saved high scores, 1 for the biggest. It names where a problem was found, before a colon: &quot;win 3: &quot;bet&quot; is not 1 to 5&quot;.</extracomment>
        <translation>Gewinn %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is 0</source>
        <extracomment>A problem found in a win of the saved high scores. %1 is the name of the field holding the credits won, as the file spells it.</extracomment>
        <translation>„%1“ ist 0</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a winning hand</source>
        <extracomment>A problem found in a win of the saved high scores. %1 is the name of the field holding the hand, as the file spells it.</extracomment>
        <translation>„%1“ ist keine Gewinnhand</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not 1 to 5</source>
        <extracomment>A problem found in a win of the saved high scores. %1 is the name of the field holding the bet, as the file spells it.</extracomment>
        <translation>„%1“ ist nicht 1 bis 5</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time</source>
        <extracomment>A problem found in a win of the saved high scores. %1 is the name of the field holding the date and time of the win, as the file spells it.</extracomment>
        <translation>„%1“ ist keine Zeitangabe</translation>
    </message>
</context>
<context>
    <name>LifetimeStatistics</name>
    <message>
        <source>&quot;%1&quot; does not hold five counts</source>
        <extracomment>A problem found in the saved statistics, quoted in a longer message. %1 is the name of the list of games at each bet, as the file spells it.</extracomment>
        <translation>„%1“ enthält nicht genau fünf Zählwerte</translation>
    </message>
</context>
<context>
    <name>MistakeList</name>
    <message>
        <source>&quot;%1&quot; holds more than %2 mistakes</source>
        <extracomment>A problem found in the saved review of mistakes, quoted in a longer message. %1 is the name of the list of mistakes, as the file spells it; %2 the most it can hold.</extracomment>
        <translation>„%1“ enthält mehr als %2 Fehler</translation>
    </message>
    <message>
        <source>mistake %1 is not an object</source>
        <extracomment>A problem found in the saved review of mistakes, quoted in a longer message. %1 is the place of a mistake in the list, 1 for the oldest; an object is a group of named fields.</extracomment>
        <translation>Fehler %1 ist kein Objekt</translation>
    </message>
    <message>
        <source>mistake %1</source>
        <extracomment>The place of a mistake in the saved review of mistakes, 1 for the oldest. It names where a problem was found, before a colon: &quot;mistake 3: &quot;bet&quot; is not 1 to 5&quot;.</extracomment>
        <translation>Fehler %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time</source>
        <extracomment>A problem found in a mistake of the saved review of mistakes. %1 is the name of the field holding the date and time of the game, as the file spells it.</extracomment>
        <translation>„%1“ ist keine Zeitangabe</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not 1 to 5</source>
        <extracomment>A problem found in a mistake of the saved review of mistakes. %1 is the name of the field holding the bet, as the file spells it.</extracomment>
        <translation>„%1“ ist nicht 1 bis 5</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not five different cards</source>
        <extracomment>A problem found in a mistake of the saved review of mistakes. %1 is the name of the field holding the cards dealt, as the file spells it.</extracomment>
        <translation>„%1“ sind nicht fünf verschiedene Karten</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is more than &quot;%2&quot;</source>
        <extracomment>A problem found in a mistake of the saved review of mistakes: the value of the hold played is more than the value of the best hold. %1 and %2 are the names of the two fields, as the file spells them.</extracomment>
        <translation>„%1“ ist größer als „%2“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not true or false</source>
        <extracomment>A problem found in a mistake of the saved review of mistakes. %1 is the name of a field, as the file spells it, that holds true or false (never translated).</extracomment>
        <translation>„%1“ ist weder true noch false</translation>
    </message>
</context>
<context>
    <name>Paytable</name>
    <message>
        <source>ROYAL FLUSH</source>
        <translation>Royal Flush</translation>
    </message>
    <message>
        <source>STRAIGHT FLUSH</source>
        <translation>Straight Flush</translation>
    </message>
    <message>
        <source>4 OF A KIND</source>
        <translation>Vierling</translation>
    </message>
    <message>
        <source>FULL HOUSE</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>FLUSH</source>
        <translation>Flush</translation>
    </message>
    <message>
        <source>STRAIGHT</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>3 OF A KIND</source>
        <translation>Drilling</translation>
    </message>
    <message>
        <source>TWO PAIRS</source>
        <translation>Zwei Paare</translation>
    </message>
    <message>
        <source>PR J OR BETTER</source>
        <translation>Paar Buben oder besser</translation>
    </message>
</context>
<context>
    <name>PictureStore</name>
    <message>
        <source>The program carries no picture named &quot;%1&quot;.</source>
        <extracomment>%1 is a picture&apos;s name, &quot;HERZACE&quot;.</extracomment>
        <translation>Das Programm enthält kein Bild namens „%1“.</translation>
    </message>
</context>
<context>
    <name>QTableWidget</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A cell of a table as a screen reader says it: its column&apos;s heading, then its text (&quot;Hits: 3&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>&quot;%1&quot; is missing</source>
        <extracomment>A problem found in a saved file, quoted in a longer message. %1 is the name of a field in the file, as the file spells it.</extracomment>
        <translation>„%1“ fehlt</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <extracomment>A problem quoted in a longer message. %1 is the path of a saved file.</extracomment>
        <translation>%1 ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <extracomment>A problem quoted in a longer message. %1 is the path of a saved file, which is something else than a file, such as a pipe or a device.</extracomment>
        <translation>%1 ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <extracomment>A problem quoted in a longer message. %1 is the path of a saved file, %2 the system&apos;s reason.</extracomment>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <extracomment>A problem quoted in a longer message. %1 is the path of a saved file, %2 the system&apos;s reason.</extracomment>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <extracomment>A problem quoted in a longer message. %1 is the path of the folder the saved files go in.</extracomment>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <extracomment>A problem quoted in a longer message. %1 is the path of a saved file, %2 the system&apos;s reason.</extracomment>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 cannot be renamed</source>
        <extracomment>A problem quoted in a longer message. %1 is the path of a saved file that could not be read and was to be kept under another name.</extracomment>
        <translation>%1 kann nicht umbenannt werden</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <extracomment>Why a saved file cannot be read, quoted in a longer message.</extracomment>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the file is far too large</source>
        <extracomment>Why a saved file cannot be read, quoted in a longer message.</extracomment>
        <translation>die Datei ist viel zu groß</translation>
    </message>
    <message>
        <source>it is not valid JSON, %1 at byte %2</source>
        <extracomment>Why a saved file cannot be read, quoted in a longer message. %1 is what is wrong (Qt&apos;s own words), %2 the number of the byte where it was found.</extracomment>
        <translation>die Datei ist kein gültiges JSON: %1 bei Byte %2</translation>
    </message>
    <message>
        <source>it holds no JSON object</source>
        <extracomment>Why a saved file cannot be read, quoted in a longer message.</extracomment>
        <translation>die Datei enthält kein JSON-Objekt</translation>
    </message>
    <message>
        <source>it is not a file of %1</source>
        <extracomment>Why a saved file cannot be read, quoted in a longer message. %1 is the name of the file&apos;s format, such as &quot;quorvel-statistics&quot; (never translated).</extracomment>
        <translation>die Datei hat nicht das Format %1</translation>
    </message>
    <message>
        <source>its version is not a whole number from 1</source>
        <extracomment>Why a saved file cannot be read, quoted in a longer message: the number naming the file&apos;s version is 0, negative, a fraction or not a number.</extracomment>
        <translation>die Versionsnummer der Datei ist keine ganze Zahl ab 1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A problem found in one part of a saved file. %1 names the part: the name of a field as the file spells it, or a win of the high scores (&quot;win 3&quot;); %2 is the problem found there.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <extracomment>A problem found in a saved file, quoted in a longer message. %1 is the name of a field in the file, as the file spells it.</extracomment>
        <translation>„%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an object</source>
        <extracomment>A problem found in a saved file, quoted in a longer message. %1 is the name of a field in the file, as the file spells it; an object is a group of named fields.</extracomment>
        <translation>„%1“ ist kein Objekt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a list</source>
        <extracomment>A problem found in a saved file, quoted in a longer message. %1 is the name of a field in the file, as the file spells it.</extracomment>
        <translation>„%1“ ist keine Liste</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not text</source>
        <extracomment>A problem found in a saved file, quoted in a longer message. %1 is the name of a field in the file, as the file spells it.</extracomment>
        <translation>„%1“ ist kein Text</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from 0 to %2</source>
        <extracomment>A problem found in a saved file, quoted in a longer message. %1 is the name of a field in the file, as the file spells it; %2 is the largest number allowed.</extracomment>
        <translation>„%1“ ist keine ganze Zahl von 0 bis %2</translation>
    </message>
    <message>
        <source>a count of &quot;%1&quot; is not a whole number from 0 to %2</source>
        <extracomment>A problem found in a saved file, quoted in a longer message. %1 is the name of a list of counts in the file, as the file spells it; %2 is the largest number allowed.</extracomment>
        <translation>ein Eintrag von „%1“ ist keine ganze Zahl von 0 bis %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number from 0</source>
        <extracomment>A problem found in a saved file, quoted in a longer message. %1 is the name of a field in the file, as the file spells it, which holds a negative or endless number.</extracomment>
        <translation>„%1“ ist keine Zahl ab 0</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written</source>
        <extracomment>A problem quoted in a longer message. %1 is the path of the folder the saved files go in.</extracomment>
        <translation>in den Ordner %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>another Quorvel kept %1 locked</source>
        <extracomment>A problem quoted in a longer message: another Quorvel running at the same time did not let go of the saved files. %1 is the path of the lock file.</extracomment>
        <translation>ein anderes Quorvel hielt %1 gesperrt</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>Quorvel cannot read your saved statistics: %1. This session&apos;s statistics are kept while Quorvel runs, and each game&apos;s end tries again to save them.</source>
        <extracomment>%1 is why the file cannot be read, such as &quot;&lt;path&gt; is a folder, not a file&quot;.</extracomment>
        <translation>Quorvel kann Ihre gespeicherte Statistik nicht lesen: %1. Die Statistik dieser Sitzung wird aufbewahrt, solange Quorvel läuft, und am Ende jedes Spiels wird erneut versucht, sie zu speichern.</translation>
    </message>
    <message>
        <source>Quorvel cannot read your saved high scores: %1. This session&apos;s high scores are kept while Quorvel runs, and each game&apos;s end tries again to save them.</source>
        <extracomment>%1 is why the file cannot be read, such as &quot;&lt;path&gt; is a folder, not a file&quot;.</extracomment>
        <translation>Quorvel kann Ihre gespeicherte Bestenliste nicht lesen: %1. Die Bestenliste dieser Sitzung wird aufbewahrt, solange Quorvel läuft, und am Ende jedes Spiels wird erneut versucht, sie zu speichern.</translation>
    </message>
    <message>
        <source>Your saved statistics in %1 were written by a newer version of Quorvel (file version %2; this version reads version %3). The file is left as it is. This session&apos;s statistics are kept while Quorvel runs, and are not saved.</source>
        <extracomment>%1 is the path of the file, %2 the version number the file names, %3 the version number this Quorvel reads.</extracomment>
        <translation>Ihre gespeicherte Statistik in %1 wurde von einer neueren Version von Quorvel geschrieben (Dateiversion %2; diese Version liest Version %3). Die Datei bleibt, wie sie ist. Die Statistik dieser Sitzung wird aufbewahrt, solange Quorvel läuft, aber nicht gespeichert.</translation>
    </message>
    <message>
        <source>Your saved high scores in %1 were written by a newer version of Quorvel (file version %2; this version reads version %3). The file is left as it is. This session&apos;s high scores are kept while Quorvel runs, and are not saved.</source>
        <extracomment>%1 is the path of the file, %2 the version number the file names, %3 the version number this Quorvel reads.</extracomment>
        <translation>Ihre gespeicherte Bestenliste in %1 wurde von einer neueren Version von Quorvel geschrieben (Dateiversion %2; diese Version liest Version %3). Die Datei bleibt, wie sie ist. Die Bestenliste dieser Sitzung wird aufbewahrt, solange Quorvel läuft, aber nicht gespeichert.</translation>
    </message>
    <message>
        <source>Your saved statistics in %1 have been written by a newer version of Quorvel (file version %2). The file is left as it is. This session&apos;s statistics are kept while Quorvel runs, and are not saved.</source>
        <extracomment>%1 is the path of the file, %2 the version number the file names.</extracomment>
        <translation>Ihre gespeicherte Statistik in %1 wurde von einer neueren Version von Quorvel geschrieben (Dateiversion %2). Die Datei bleibt, wie sie ist. Die Statistik dieser Sitzung wird aufbewahrt, solange Quorvel läuft, aber nicht gespeichert.</translation>
    </message>
    <message>
        <source>Your saved high scores in %1 have been written by a newer version of Quorvel (file version %2). The file is left as it is. This session&apos;s high scores are kept while Quorvel runs, and are not saved.</source>
        <extracomment>%1 is the path of the file, %2 the version number the file names.</extracomment>
        <translation>Ihre gespeicherte Bestenliste in %1 wurde von einer neueren Version von Quorvel geschrieben (Dateiversion %2). Die Datei bleibt, wie sie ist. Die Bestenliste dieser Sitzung wird aufbewahrt, solange Quorvel läuft, aber nicht gespeichert.</translation>
    </message>
    <message>
        <source>Quorvel cannot read your saved statistics in %1 (%2), and cannot move the file aside: %3. It is left as it is and not written over; this session&apos;s statistics are kept while Quorvel runs.</source>
        <extracomment>%1 is the path of the file, %2 what is wrong in it (such as &quot;the file is empty&quot;), %3 why it could not be renamed.</extracomment>
        <translation>Quorvel kann Ihre gespeicherte Statistik in %1 nicht lesen (%2) und die Datei nicht umbenennen: %3. Die Datei bleibt, wie sie ist, und wird nicht überschrieben; die Statistik dieser Sitzung wird aufbewahrt, solange Quorvel läuft.</translation>
    </message>
    <message>
        <source>Quorvel cannot read your saved high scores in %1 (%2), and cannot move the file aside: %3. It is left as it is and not written over; this session&apos;s high scores are kept while Quorvel runs.</source>
        <extracomment>%1 is the path of the file, %2 what is wrong in it (such as &quot;the file is empty&quot;), %3 why it could not be renamed.</extracomment>
        <translation>Quorvel kann Ihre gespeicherte Bestenliste in %1 nicht lesen (%2) und die Datei nicht umbenennen: %3. Die Datei bleibt, wie sie ist, und wird nicht überschrieben; die Bestenliste dieser Sitzung wird aufbewahrt, solange Quorvel läuft.</translation>
    </message>
    <message>
        <source>Quorvel could not read your saved statistics (%1). The file was kept as %2. The statistics of earlier sessions start afresh.</source>
        <extracomment>%1 is what is wrong in the file (such as &quot;the file is empty&quot;), %2 the path it was renamed to.</extracomment>
        <translation>Quorvel konnte Ihre gespeicherte Statistik nicht lesen (%1). Die Datei wurde als %2 aufbewahrt. Die Statistik früherer Sitzungen beginnt von vorn.</translation>
    </message>
    <message>
        <source>Quorvel could not read your saved high scores (%1). The file was kept as %2. The high scores of earlier sessions start afresh.</source>
        <extracomment>%1 is what is wrong in the file (such as &quot;the file is empty&quot;), %2 the path it was renamed to.</extracomment>
        <translation>Quorvel konnte Ihre gespeicherte Bestenliste nicht lesen (%1). Die Datei wurde als %2 aufbewahrt. Die Bestenliste früherer Sitzungen beginnt von vorn.</translation>
    </message>
    <message>
        <source>Quorvel could not read your saved statistics (%1). The file was kept as %2, and written anew with the statistics this session knew of.</source>
        <extracomment>%1 is what is wrong in the file (such as &quot;the file is empty&quot;), %2 the path it was renamed to.</extracomment>
        <translation>Quorvel konnte Ihre gespeicherte Statistik nicht lesen (%1). Die Datei wurde als %2 aufbewahrt und mit der Statistik, die diese Sitzung kannte, neu geschrieben.</translation>
    </message>
    <message>
        <source>Quorvel could not read your saved high scores (%1). The file was kept as %2, and written anew with the high scores this session knew of.</source>
        <extracomment>%1 is what is wrong in the file (such as &quot;the file is empty&quot;), %2 the path it was renamed to.</extracomment>
        <translation>Quorvel konnte Ihre gespeicherte Bestenliste nicht lesen (%1). Die Datei wurde als %2 aufbewahrt und mit der Bestenliste, die diese Sitzung kannte, neu geschrieben.</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2) and cannot be moved aside</source>
        <extracomment>A problem quoted in a longer message. %1 is the path of a saved file, %2 what is wrong in it (such as &quot;the file is empty&quot;).</extracomment>
        <translation>%1 kann weder gelesen (%2) noch umbenannt werden</translation>
    </message>
    <message>
        <source>Quorvel could not save your statistics and high scores: %1. The game goes on and keeps them; the end of each game tries again to save them.</source>
        <extracomment>%1 is why they could not be saved, such as &quot;the folder &lt;path&gt; cannot be written&quot;.</extracomment>
        <translation>Quorvel konnte Ihre Statistik und Bestenliste nicht speichern: %1. Das Spiel läuft weiter und behält sie; am Ende jedes Spiels wird erneut versucht, sie zu speichern.</translation>
    </message>
    <message>
        <source>Quorvel cannot read your saved review of mistakes: %1. This session&apos;s mistakes are kept while Quorvel runs, and each game&apos;s end tries again to save them.</source>
        <extracomment>%1 is why the file cannot be read, such as &quot;&lt;path&gt; is a folder, not a file&quot;.</extracomment>
        <translation>Quorvel kann Ihren gespeicherten Rückblick auf Fehler nicht lesen: %1. Die Fehler dieser Sitzung werden aufbewahrt, solange Quorvel läuft, und am Ende jedes Spiels wird erneut versucht, sie zu speichern.</translation>
    </message>
    <message>
        <source>Your saved review of mistakes in %1 was written by a newer version of Quorvel (file version %2; this version reads version %3). The file is left as it is. This session&apos;s mistakes are kept while Quorvel runs, and are not saved.</source>
        <extracomment>%1 is the path of the file, %2 the version number the file names, %3 the version number this Quorvel reads.</extracomment>
        <translation>Ihr gespeicherter Rückblick auf Fehler in %1 wurde von einer neueren Version von Quorvel geschrieben (Dateiversion %2; diese Version liest Version %3). Die Datei bleibt, wie sie ist. Die Fehler dieser Sitzung werden aufbewahrt, solange Quorvel läuft, aber nicht gespeichert.</translation>
    </message>
    <message>
        <source>Your saved review of mistakes in %1 has been written by a newer version of Quorvel (file version %2). The file is left as it is. This session&apos;s mistakes are kept while Quorvel runs, and are not saved.</source>
        <extracomment>%1 is the path of the file, %2 the version number the file names.</extracomment>
        <translation>Ihr gespeicherter Rückblick auf Fehler in %1 wurde inzwischen von einer neueren Version von Quorvel geschrieben (Dateiversion %2). Die Datei bleibt, wie sie ist. Die Fehler dieser Sitzung werden aufbewahrt, solange Quorvel läuft, aber nicht gespeichert.</translation>
    </message>
    <message>
        <source>Quorvel cannot read your saved review of mistakes in %1 (%2), and cannot move the file aside: %3. It is left as it is and not written over; this session&apos;s mistakes are kept while Quorvel runs.</source>
        <extracomment>%1 is the path of the file, %2 what is wrong in it (such as &quot;the file is empty&quot;), %3 why it could not be renamed.</extracomment>
        <translation>Quorvel kann Ihren gespeicherten Rückblick auf Fehler in %1 nicht lesen (%2) und die Datei nicht umbenennen: %3. Die Datei bleibt, wie sie ist, und wird nicht überschrieben; die Fehler dieser Sitzung werden aufbewahrt, solange Quorvel läuft.</translation>
    </message>
    <message>
        <source>Quorvel could not read your saved review of mistakes (%1). The file was kept as %2. The mistakes of earlier sessions are no longer listed.</source>
        <extracomment>%1 is what is wrong in the file (such as &quot;the file is empty&quot;), %2 the path it was renamed to.</extracomment>
        <translation>Quorvel konnte Ihren gespeicherten Rückblick auf Fehler nicht lesen (%1). Die Datei wurde als %2 aufbewahrt. Die Fehler früherer Sitzungen werden nicht mehr aufgeführt.</translation>
    </message>
    <message>
        <source>Quorvel could not read your saved review of mistakes (%1). The file was kept as %2, and written anew with the mistakes this session knew of.</source>
        <extracomment>%1 is what is wrong in the file (such as &quot;the file is empty&quot;), %2 the path it was renamed to.</extracomment>
        <translation>Quorvel konnte Ihren gespeicherten Rückblick auf Fehler nicht lesen (%1). Die Datei wurde als %2 aufbewahrt und mit den Fehlern, die diese Sitzung kannte, neu geschrieben.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>&quot;%1&quot; is not true or false</source>
        <extracomment>A problem with one saved setting. %1 is the value found in the file; true and false are the values as the file spells them.</extracomment>
        <translation>„%1“ ist nicht true oder false</translation>
    </message>
    <message>
        <source>the value is not true or false</source>
        <extracomment>A problem with one saved setting, whose value is not text; true and false are the values as the file spells them.</extracomment>
        <translation>der Wert ist nicht true oder false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not 1, 50 or 100</source>
        <extracomment>A problem with the saved game speed. %1 is the value found in the file; 1, 50 and 100 are the speeds as the file spells them.</extracomment>
        <translation>„%1“ ist nicht 1, 50 oder 100</translation>
    </message>
    <message>
        <source>the value is not 1, 50 or 100</source>
        <extracomment>A problem with the saved game speed, whose value is not text; 1, 50 and 100 are the speeds as the file spells them.</extracomment>
        <translation>der Wert ist nicht 1, 50 oder 100</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not 101, 103, 104 or 105</source>
        <extracomment>A problem with the saved card back. %1 is the value found in the file; the numbers are the card backs as the file spells them.</extracomment>
        <translation>„%1“ ist nicht 101, 103, 104 oder 105</translation>
    </message>
    <message>
        <source>the value is not 101, 103, 104 or 105</source>
        <extracomment>A problem with the saved card back, whose value is not text; the numbers are the card backs as the file spells them.</extracomment>
        <translation>der Wert ist nicht 101, 103, 104 oder 105</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour #RRGGBB</source>
        <extracomment>A problem with the saved background colour. %1 is the value found in the file; #RRGGBB is the form of a colour in the file (hexadecimal red, green, blue).</extracomment>
        <translation>„%1“ ist keine Farbe der Form #RRGGBB</translation>
    </message>
    <message>
        <source>the value is not a colour #RRGGBB</source>
        <extracomment>A problem with the saved background colour, whose value is not text; #RRGGBB is the form of a colour in the file (hexadecimal red, green, blue).</extracomment>
        <translation>der Wert ist keine Farbe der Form #RRGGBB</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file&apos;s path</source>
        <extracomment>A problem with the saved background picture. %1 is the value found in the file.</extracomment>
        <translation>„%1“ ist kein Dateipfad</translation>
    </message>
    <message>
        <source>the value is not a file&apos;s path</source>
        <extracomment>A problem with the saved background picture, whose value is not text.</extracomment>
        <translation>der Wert ist kein Dateipfad</translation>
    </message>
    <message>
        <source>Quorvel could not read all of your saved settings in %1:</source>
        <extracomment>The heading of the message; the settings that could not be read follow, one to a line. %1 is the path of the settings file.</extracomment>
        <translation>Quorvel konnte nicht alle Ihre gespeicherten Einstellungen in %1 lesen:</translation>
    </message>
    <message>
        <source>Your settings start at their defaults.</source>
        <extracomment>Said after the list of problems, when none of the saved settings could be used.</extracomment>
        <translation>Ihre Einstellungen beginnen mit ihren Standardwerten.</translation>
    </message>
    <message>
        <source>These start at their defaults; the others are as you saved them.</source>
        <extracomment>Said of the settings listed above, which could not be read.</extracomment>
        <translation>Diese beginnen mit ihren Standardwerten; die anderen sind so, wie Sie sie gespeichert haben.</translation>
    </message>
    <message>
        <source>The file was kept as %1.</source>
        <extracomment>%1 is the path the settings file was renamed to.</extracomment>
        <translation>Die Datei wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>The file could not be moved aside (%1) and stays where it is.</source>
        <extracomment>%1 is the system&apos;s reason why the settings file could not be renamed.</extracomment>
        <translation>Die Datei konnte nicht umbenannt werden (%1) und bleibt, wo sie ist.</translation>
    </message>
    <message>
        <source>Choose Options &gt; Save configuration... to save your settings again.</source>
        <extracomment>Options and Save configuration... are the menu and its item on the table: use the words the menu shows.</extracomment>
        <translation>Wählen Sie Optionen &gt; Einstellungen speichern..., um Ihre Einstellungen erneut zu speichern.</translation>
    </message>
    <message>
        <source>it is a folder, not a settings file, and is left as it is</source>
        <extracomment>Why the saved settings cannot be read, in the list under the message&apos;s heading.</extracomment>
        <translation>dort steht ein Ordner, keine Einstellungsdatei; er bleibt unangetastet</translation>
    </message>
    <message>
        <source>it is not a plain file, and is left as it is</source>
        <extracomment>Why the saved settings cannot be read, in the list under the message&apos;s heading: something else than a file is there, such as a pipe or a device.</extracomment>
        <translation>dort steht keine gewöhnliche Datei; sie bleibt unangetastet</translation>
    </message>
    <message>
        <source>it cannot be opened (%1)</source>
        <extracomment>Why the saved settings cannot be read, in the list under the message&apos;s heading. %1 is the system&apos;s reason.</extracomment>
        <translation>die Datei lässt sich nicht öffnen (%1)</translation>
    </message>
    <message>
        <source>it is far too large to be a settings file</source>
        <extracomment>Why the saved settings cannot be read, in the list under the message&apos;s heading.</extracomment>
        <translation>die Datei ist viel zu groß für eine Einstellungsdatei</translation>
    </message>
    <message>
        <source>it is garbled, not in the form Quorvel writes</source>
        <extracomment>Why the saved settings cannot be read, in the list under the message&apos;s heading.</extracomment>
        <translation>die Datei ist verstümmelt, nicht in der Form, die Quorvel schreibt</translation>
    </message>
    <message>
        <source>it holds none of the table&apos;s settings</source>
        <extracomment>Why the saved settings cannot be read, in the list under the message&apos;s heading.</extracomment>
        <translation>die Datei enthält keine der Einstellungen des Spieltischs</translation>
    </message>
    <message>
        <source>%1: missing</source>
        <extracomment>A line in the list of settings that could not be read: the setting is not in the file. %1 is the setting&apos;s name, such as &quot;game speed&quot;.</extracomment>
        <translation>%1: fehlt</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A line in the list of settings that could not be read. %1 is the setting&apos;s name, such as &quot;game speed&quot;; %2 what is wrong with its value, such as &quot;&quot;7&quot; is not 1, 50 or 100&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>sound</source>
        <extracomment>The name of a saved setting: the sound on or off.</extracomment>
        <translation>Ton</translation>
    </message>
    <message>
        <source>game speed</source>
        <extracomment>The name of a saved setting.</extracomment>
        <translation>Spieltempo</translation>
    </message>
    <message>
        <source>card back</source>
        <extracomment>The name of a saved setting: the picture on the back of the cards.</extracomment>
        <translation>Kartenrücken</translation>
    </message>
    <message>
        <source>background colour</source>
        <extracomment>The name of a saved setting: the colour of the table.</extracomment>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>background picture</source>
        <extracomment>The name of a saved setting: the picture on the table.</extracomment>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>advice before each draw</source>
        <extracomment>The name of a saved setting: whether the best hold is shown before each draw.</extracomment>
        <translation>Beratung vor jedem Ziehen</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <extracomment>Why the settings cannot be saved or removed, quoted in a longer message. %1 is the path of the settings file.</extracomment>
        <translation>%1 ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <extracomment>Why the settings cannot be saved, quoted in a longer message. %1 is the path of the settings file, where something else is, such as a pipe or a device.</extracomment>
        <translation>%1 ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>%1 cannot be read and cannot be moved aside: %2</source>
        <extracomment>Why the settings cannot be saved, quoted in a longer message. %1 is the path of the settings file, %2 the system&apos;s reason why it could not be renamed.</extracomment>
        <translation>%1 kann weder gelesen noch umbenannt werden: %2</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <extracomment>Why the settings cannot be saved, quoted in a longer message. %1 is the path of the folder the settings file goes in.</extracomment>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written</source>
        <extracomment>Why the settings cannot be saved, quoted in a longer message. %1 is the path of the folder the settings file goes in.</extracomment>
        <translation>in den Ordner %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1 could not be written (is the disk full?)</source>
        <extracomment>Why the settings cannot be saved, quoted in a longer message. %1 is the path of the settings file.</extracomment>
        <translation>%1 konnte nicht geschrieben werden (ist der Datenträger voll?)</translation>
    </message>
    <message>
        <source>%1 cannot be removed: %2</source>
        <extracomment>Why the saved settings cannot be removed, quoted in a longer message. %1 is the path of the settings file, %2 the system&apos;s reason.</extracomment>
        <translation>%1 kann nicht entfernt werden: %2</translation>
    </message>
</context>
<context>
    <name>StrategyChart</name>
    <message>
        <source>2 to a royal flush: a ten by the card beside it, the others with an ace or not</source>
        <translation>2 zum Royal Flush: die mit Zehn nach der zweiten Karte, die übrigen mit oder ohne Ass</translation>
    </message>
    <message>
        <source>3 to a straight flush: by points</source>
        <translation>3 zum Straight Flush: nach Punkten</translation>
    </message>
    <message>
        <source>4 to a straight flush: outside or inside</source>
        <translation>4 zum Straight Flush: offen oder innen</translation>
    </message>
    <message>
        <source>4 to a straight: outside or inside</source>
        <translation>4 zur Straße: offen oder innen</translation>
    </message>
    <message>
        <source>4 to a straight: by its high cards</source>
        <translation>4 zur Straße: nach ihren hohen Karten</translation>
    </message>
    <message>
        <source>unsuited high cards: with an ace or not</source>
        <translation>hohe Karten in gemischten Farben: mit oder ohne Ass</translation>
    </message>
    <message>
        <source> with no high card</source>
        <translation> ohne hohe Karte</translation>
    </message>
    <message>
        <source> with 1 high card</source>
        <translation> mit 1 hohen Karte</translation>
    </message>
    <message>
        <source> with %1 high cards</source>
        <extracomment>%1 is the number of high cards, 2 or more.</extracomment>
        <translation> mit %1 hohen Karten</translation>
    </message>
    <message>
        <source>%1 to an outside straight</source>
        <extracomment>A chart line: %1 cards kept to draw to an outside straight (one a card at either end completes), an inside one, or a straight.</extracomment>
        <translation>%1 zur offenen Straße</translation>
    </message>
    <message>
        <source>%1 to an inside straight</source>
        <translation>%1 zur inneren Straße</translation>
    </message>
    <message>
        <source>%1 to a straight</source>
        <translation>%1 zur Straße</translation>
    </message>
    <message>
        <source>%1 to an outside straight flush</source>
        <translation>%1 zum offenen Straight Flush</translation>
    </message>
    <message>
        <source>%1 to an inside straight flush</source>
        <translation>%1 zum inneren Straight Flush</translation>
    </message>
    <message>
        <source>%1 to a straight flush</source>
        <translation>%1 zum Straight Flush</translation>
    </message>
    <message>
        <source>discard everything</source>
        <translation>alles abwerfen</translation>
    </message>
    <message>
        <source>royal flush</source>
        <translation>Royal Flush</translation>
    </message>
    <message>
        <source>straight flush</source>
        <translation>Straight Flush</translation>
    </message>
    <message>
        <source>4 of a kind</source>
        <translation>Vierling</translation>
    </message>
    <message>
        <source>full house</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>flush</source>
        <translation>Flush</translation>
    </message>
    <message>
        <source>straight</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>3 of a kind</source>
        <translation>Drilling</translation>
    </message>
    <message>
        <source>two pairs</source>
        <translation>Zwei Paare</translation>
    </message>
    <message>
        <source>high pair</source>
        <translation>hohes Paar</translation>
    </message>
    <message>
        <source>low pair</source>
        <translation>niedriges Paar</translation>
    </message>
    <message>
        <source>%1 suited</source>
        <extracomment>A chart line: two cards of one suit, %1 their ranks (&quot;K Q&quot;).</extracomment>
        <translation>%1 in einer Farbe</translation>
    </message>
    <message>
        <source>%1 and a high card, suited</source>
        <extracomment>A chart line: %1 a rank (&quot;T&quot;), kept with a high card of its suit.</extracomment>
        <translation>%1 und eine hohe Karte, in einer Farbe</translation>
    </message>
    <message>
        <source>2 suited high cards with an ace</source>
        <translation>2 hohe Karten in einer Farbe, mit Ass</translation>
    </message>
    <message>
        <source>2 suited high cards, no ace</source>
        <translation>2 hohe Karten in einer Farbe, ohne Ass</translation>
    </message>
    <message>
        <source>%1 to a royal flush</source>
        <extracomment>A chart line: %1 cards kept to draw to a royal flush.</extracomment>
        <translation>%1 zum Royal Flush</translation>
    </message>
    <message>
        <source>%1 to a straight flush, no points</source>
        <extracomment>A chart line: %1 cards to a straight flush with no points (see the page).</extracomment>
        <translation>%1 zum Straight Flush, keine Punkte</translation>
    </message>
    <message>
        <source>%1 to a straight flush, %2 point</source>
        <extracomment>A chart line: %1 cards to a straight flush, %2 points (see the page).</extracomment>
        <translation>%1 zum Straight Flush, %2 Punkt</translation>
    </message>
    <message>
        <source>%1 to a straight flush, %2 points</source>
        <translation>%1 zum Straight Flush, %2 Punkte</translation>
    </message>
    <message>
        <source>%1 to a flush</source>
        <extracomment>A chart line: %1 cards kept to draw to a flush.</extracomment>
        <translation>%1 zum Flush</translation>
    </message>
    <message>
        <source>ace alone</source>
        <translation>Ass allein</translation>
    </message>
    <message>
        <source>J, Q or K alone</source>
        <translation>J, Q oder K allein</translation>
    </message>
    <message>
        <source>1 high card alone</source>
        <translation>1 hohe Karte allein</translation>
    </message>
    <message>
        <source>K Q J unsuited</source>
        <translation>K Q J in gemischten Farben</translation>
    </message>
    <message>
        <source>%1 unsuited high cards with an ace</source>
        <extracomment>A chart line: %1 high cards of different suits.</extracomment>
        <translation>%1 hohe Karten in gemischten Farben, mit Ass</translation>
    </message>
    <message>
        <source>%1 unsuited high cards, no ace</source>
        <translation>%1 hohe Karten in gemischten Farben, ohne Ass</translation>
    </message>
    <message>
        <source>%1 unsuited high cards</source>
        <translation>%1 hohe Karten in gemischten Farben</translation>
    </message>
    <message>
        <source>other</source>
        <translation>Sonstiges</translation>
    </message>
</context>
<context>
    <name>StrategyChartFile</name>
    <message>
        <source>&quot;%1&quot; is missing or not a list</source>
        <extracomment>A problem found in the strategy chart&apos;s file. %1 names a list in it, as the file spells it.</extracomment>
        <translation>„%1“ fehlt oder ist keine Liste</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no lines</source>
        <extracomment>A problem found in the strategy chart&apos;s file. %1 names a list of the chart&apos;s lines, as the file spells it.</extracomment>
        <translation>„%1“ enthält keine Zeilen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds far too many lines</source>
        <extracomment>A problem found in the strategy chart&apos;s file, which holds some 30 lines a stake. %1 names a list of the chart&apos;s lines, as the file spells it.</extracomment>
        <translation>„%1“ enthält viel zu viele Zeilen</translation>
    </message>
    <message>
        <source>line %1 of &quot;%2&quot; is not an object</source>
        <extracomment>A problem found in the strategy chart&apos;s file. %1 is the place of a line in the list %2, 1 for the first; an object is a group of named fields.</extracomment>
        <translation>Zeile %1 von „%2“ ist kein Objekt</translation>
    </message>
    <message>
        <source>line %1 of &quot;%2&quot;: &quot;%3&quot; is missing or out of range</source>
        <extracomment>A problem found in the strategy chart&apos;s file. %1 is the place of a line in the list %2, 1 for the first; %3 names one of the line&apos;s fields, as the file spells it.</extracomment>
        <translation>Zeile %1 von „%2“: „%3“ fehlt oder liegt außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>The strategy chart %1 is damaged: %2.</source>
        <extracomment>%1 is the file of the strategy chart, %2 what is wrong with it.</extracomment>
        <translation>Die Strategietabelle %1 ist beschädigt: %2.</translation>
    </message>
    <message>
        <source>The strategy chart %1 cannot be read: %2.</source>
        <extracomment>%1 is the file of the strategy chart, %2 the system&apos;s reason.</extracomment>
        <translation>Die Strategietabelle %1 lässt sich nicht lesen: %2.</translation>
    </message>
    <message>
        <source>it is far too large</source>
        <translation>sie ist viel zu groß</translation>
    </message>
    <message>
        <source>it is not JSON (%1)</source>
        <extracomment>%1 is the reader&apos;s own account of what it could not read.</extracomment>
        <translation>sie ist kein JSON (%1)</translation>
    </message>
    <message>
        <source>it is not a strategy chart of this game</source>
        <translation>sie ist keine Strategietabelle dieses Spiels</translation>
    </message>
    <message>
        <source>it is of version %1, this game reads version %2</source>
        <extracomment>%1 is the version the file gives, %2 the one this game reads.</extracomment>
        <translation>sie hat Version %1, dieses Spiel liest Version %2</translation>
    </message>
</context>
<context>
    <name>StrategyPage</name>
    <message>
        <source>%1 %</source>
        <extracomment>A rate in per cent; %1 is the number, written as the language writes it.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>&amp;ldquo;%1&amp;rdquo;</source>
        <extracomment>A chart line named in a sentence, between the language&apos;s quotation marks.</extracomment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Deals</source>
        <translation>Austeilen</translation>
    </message>
    <message>
        <source>For example</source>
        <translation>Zum Beispiel</translation>
    </message>
    <message>
        <source>Reading the chart</source>
        <translation>Die Tabelle lesen</translation>
    </message>
    <message>
        <source>&lt;b&gt;High cards&lt;/b&gt; are jacks, queens, kings and aces; T is the ten. A &lt;b&gt;high pair&lt;/b&gt; is a pair of jacks or better, which pays as it is; a &lt;b&gt;low pair&lt;/b&gt; is twos to tens.</source>
        <translation>&lt;b&gt;Hohe Karten&lt;/b&gt; sind Buben, Damen, Könige und Asse; die Buchstaben A, K, Q, J und T stehen für Ass, König, Dame, Bube und Zehn. Ein &lt;b&gt;hohes Paar&lt;/b&gt; ist ein Paar Buben oder besser, das schon so zahlt; ein &lt;b&gt;niedriges Paar&lt;/b&gt; ist ein Paar Zweien bis Zehnen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Suited&lt;/b&gt; cards are all of one suit, &lt;b&gt;unsuited&lt;/b&gt; ones are not.</source>
        <translation>Karten &lt;b&gt;in einer Farbe&lt;/b&gt; haben alle dieselbe Farbe, Karten &lt;b&gt;in gemischten Farben&lt;/b&gt; nicht.</translation>
    </message>
    <message>
        <source>&lt;b&gt;4 to a royal flush&lt;/b&gt;, &lt;b&gt;3 to a straight flush&lt;/b&gt; and the like: that many of the cards the hand needs, kept to draw for the rest.</source>
        <translation>&lt;b&gt;4 zum Royal Flush&lt;/b&gt;, &lt;b&gt;3 zum Straight Flush&lt;/b&gt; und Ähnliches bedeuten: Sie halten so viele der Karten, die diese Hand braucht, und ziehen auf die übrigen.</translation>
    </message>
    <message>
        <source>An &lt;b&gt;outside&lt;/b&gt; straight is four cards in a row that a card at either end completes, such as 5 6 7 8 or T J Q K. An &lt;b&gt;inside&lt;/b&gt; straight is completed by one rank only: 5 6 8 9, A 2 3 4 or J Q K A.</source>
        <translation>Eine &lt;b&gt;offene&lt;/b&gt; Straße besteht aus vier Karten in Folge, die eine Karte an einem der beiden Enden vervollständigt, etwa 5 6 7 8 oder T J Q K. Eine &lt;b&gt;innere&lt;/b&gt; Straße vervollständigt nur ein einziger Rang: 5 6 8 9, A 2 3 4 oder J Q K A.</translation>
    </message>
    <message>
        <source>The &lt;b&gt;points&lt;/b&gt; of 3 to a straight flush: one for each high card among the three, and one for each straight the three fit in. 5♥ 6♥ 7♥ fit 3 to 7, 4 to 8 and 5 to 9: 3 points. 9♠ J♠ Q♠ fit 8 to Q and 9 to K and hold two high cards: 4 points.</source>
        <translation>Die &lt;b&gt;Punkte&lt;/b&gt; von 3 zum Straight Flush: einer für jede hohe Karte unter den dreien und einer für jede Straße, in die die drei passen. 5♥ 6♥ 7♥ passen in 3 bis 7, 4 bis 8 und 5 bis 9: 3 Punkte. 9♠ J♠ Q♠ passen in 8 bis Q und 9 bis K und enthalten zwei hohe Karten: 4 Punkte.</translation>
    </message>
    <message>
        <source>Where a line fits your cards more than one way, keep the lowest cards: with A♠ K♥ Q♦ 7♣ 2♥, for two unsuited high cards keep K♥ Q♦.</source>
        <translation>Passt eine Zeile auf mehr als eine Weise zu Ihren Karten, halten Sie die niedrigsten: Bei A♠ K♥ Q♦ 7♣ 2♥ halten Sie für 2 hohe Karten in gemischten Farben K♥ Q♦.</translation>
    </message>
    <message>
        <source>At 1 to 4 coins</source>
        <translation>Bei 1 bis 4 Münzen</translation>
    </message>
    <message>
        <source>Below 5 coins the royal flush pays 250 a coin instead of 800, and a draw to it is worth less. Play the chart above with these changes:</source>
        <translation>Unter 5 Münzen zahlt der Royal Flush 250 je Münze statt 800, und das Ziehen auf ihn ist weniger wert. Spielen Sie die Tabelle oben mit diesen Änderungen:</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>never kept: go on down the chart</source>
        <translation>nie halten: in der Tabelle weiter nach unten gehen</translation>
    </message>
    <message>
        <source>heads the chart (value %1)</source>
        <extracomment>%1 is the line&apos;s value.</extracomment>
        <translation>steht ganz oben (Wert %1)</translation>
    </message>
    <message>
        <source>comes right after %1 (value %2)</source>
        <extracomment>%1 the line it follows, quoted; %2 its value.</extracomment>
        <translation>folgt direkt auf %1 (Wert %2)</translation>
    </message>
    <message>
        <source>How the chart was made</source>
        <translation>Wie die Tabelle entstand</translation>
    </message>
    <message>
        <source>For each of the %1 deals, the analysis works out the exact value of all 32 ways to hold the five cards. Each hold is sorted into a line by what it is: 4 to a flush, a low pair, 2 unsuited high cards. The lines are put in the order that returns the most when every deal is played by its first fitting line: each line is moved to the place where it gains most, until no move gains. A line is split into finer ones only where the figures need it, the split that gains most first, until the chart comes within %2 percentage points of perfect play:</source>
        <translation>Für jedes der %1 Austeilen berechnet die Analyse den genauen Wert aller 32 Möglichkeiten, die fünf Karten zu halten. Jede Haltewahl wird nach ihrer Art einer Zeile zugeordnet: 4 zum Flush, ein niedriges Paar, 2 hohe Karten in gemischten Farben. Die Zeilen werden in die Reihenfolge gebracht, die am meisten auszahlt, wenn jedes Austeilen nach seiner ersten passenden Zeile gespielt wird: Jede Zeile wird an den Platz verschoben, an dem sie am meisten gewinnt, bis keine Verschiebung mehr etwas gewinnt. Eine Zeile wird nur dort in feinere Zeilen aufgeteilt, wo die Zahlen es verlangen, die Aufteilung mit dem größten Gewinn zuerst, bis die Tabelle bis auf %2 Prozentpunkte an das perfekte Spiel heranreicht:</translation>
    </message>
    <message>
        <source>Lines told apart</source>
        <translation>Zeilen unterschieden</translation>
    </message>
    <message>
        <source>Return of the chart</source>
        <translation>Auszahlungsquote der Tabelle</translation>
    </message>
    <message>
        <source>and %1</source>
        <extracomment>A step of the chart&apos;s making: %1 what its lines were told apart by.</extracomment>
        <translation>und %1</translation>
    </message>
    <message>
        <source>by kind and number of cards</source>
        <translation>nach Art und Anzahl der Karten</translation>
    </message>
    <message>
        <source>Lines of one kind that stand together and lose nothing as one are shown as one. The build writes this page afresh from the analysis, so the chart always belongs to the game&apos;s own paytable.</source>
        <translation>Zeilen einer Art, die beieinanderstehen und zusammengefasst nichts verlieren, werden als eine gezeigt. Beim Erstellen des Programms entsteht diese Seite jedes Mal neu aus der Analyse, sodass die Tabelle immer zur Gewinntabelle des Spiels gehört.</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Strategie</translation>
    </message>
    <message>
        <source>Strategy chart - Quorvel Help</source>
        <extracomment>The page&apos;s title, as the help&apos;s other pages end theirs.</extracomment>
        <translation>Strategietabelle - Quorvel-Hilfe</translation>
    </message>
    <message>
        <source>Quorvel Video Poker</source>
        <translation>Quorvel Videopoker</translation>
    </message>
    <message>
        <source>Strategy chart</source>
        <translation>Strategietabelle</translation>
    </message>
    <message>
        <source>Which cards should you keep? Go down the chart from the top: the first line that fits your five cards says what to keep, and the others are discarded. The chart is worked out by the game&apos;s own exact analysis, the one that rates your holds in the &lt;a href=&quot;statistics.html#strategy&quot;&gt;statistics window&lt;/a&gt;, for this paytable at a bet of 5, where the royal flush pays 4000.</source>
        <translation>Welche Karten sollten Sie halten? Gehen Sie die Tabelle von oben nach unten durch: Die erste Zeile, die zu Ihren fünf Karten passt, sagt, was Sie halten, und die übrigen Karten werden abgeworfen. Die Tabelle beruht auf der genauen Analyse des Spiels selbst, derselben, die Ihre Haltewahlen im &lt;a href=&quot;statistics.html#strategy&quot;&gt;Statistikfenster&lt;/a&gt; bewertet, für diese Gewinntabelle bei einem Einsatz von 5, bei dem der Royal Flush 4000 zahlt.</translation>
    </message>
    <message>
        <source>Played on every one of the %1 possible deals, the chart returns &lt;b&gt;%2&lt;/b&gt; of what is bet. Perfect play, the best hold of every deal, returns &lt;b&gt;%3&lt;/b&gt; at 5 coins: the chart gives away %4 credits of every 100 bet. At 1 to 4 coins perfect play returns &lt;b&gt;%5&lt;/b&gt;, and the chart with the changes below &lt;b&gt;%6&lt;/b&gt;.</source>
        <translation>Auf jedes der %1 möglichen Austeilen angewandt, zahlt die Tabelle &lt;b&gt;%2&lt;/b&gt; des Einsatzes aus. Perfektes Spiel, die beste Haltewahl bei jedem Austeilen, zahlt bei 5 Münzen &lt;b&gt;%3&lt;/b&gt; aus: Die Tabelle verschenkt %4 Punkte von je 100 gesetzten. Bei 1 bis 4 Münzen zahlt perfektes Spiel &lt;b&gt;%5&lt;/b&gt; aus, die Tabelle mit den Änderungen unten &lt;b&gt;%6&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>The chart at 5 coins</source>
        <translation>Die Tabelle bei 5 Münzen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Value&lt;/b&gt; is what the line&apos;s hold is worth: its exact expected return in credits for each credit bet, averaged over the deals in which the line is the first that fits. %1 gives the bet back. &lt;b&gt;Deals&lt;/b&gt; counts those deals among all %2. The value does not set a line&apos;s place: a line stands above another when, in the hands that fit both, its hold is worth more.</source>
        <translation>&lt;b&gt;Wert&lt;/b&gt; ist, was die Haltewahl der Zeile wert ist: ihr genauer erwarteter Ertrag in Punkten je eingesetzten Punkt, gemittelt über die Austeilen, bei denen die Zeile als erste passt. %1 gibt den Einsatz zurück. &lt;b&gt;Austeilen&lt;/b&gt; zählt diese Austeilen unter allen %2. Der Wert legt den Platz einer Zeile nicht fest: Eine Zeile steht über einer anderen, wenn ihre Haltewahl bei den Händen, auf die beide passen, mehr wert ist.</translation>
    </message>
    <message>
        <source>Quorvel %1 &amp;middot; play credits only, no money involved.</source>
        <extracomment>The help pages&apos; footer; %1 is the release.</extracomment>
        <translation>Quorvel %1 &amp;middot; nur Spielguthaben, kein echtes Geld im Spiel.</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Royal flush</source>
        <translation>Royal Flush</translation>
    </message>
    <message>
        <source>Straight flush</source>
        <translation>Straight Flush</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation>Vierling</translation>
    </message>
    <message>
        <source>Full house</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Flush</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation>Drilling</translation>
    </message>
    <message>
        <source>Two pairs</source>
        <translation>Zwei Paare</translation>
    </message>
    <message>
        <source>Pair of jacks or better</source>
        <translation>Paar Buben oder besser</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Guthaben</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Gewinn</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Einsatz</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>King</source>
        <translation>König</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A paytable line as a screen reader says it: the hand, then what it pays now.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>, winning hand</source>
        <translation>, Gewinnhand</translation>
    </message>
    <message>
        <source>, the win gambled away</source>
        <translation>, Gewinn verspielt</translation>
    </message>
    <message>
        <source>card %1 of 5</source>
        <translation>Karte %1 von 5</translation>
    </message>
    <message>
        <source>card back</source>
        <translation>Kartenrücken</translation>
    </message>
    <message>
        <source>no card</source>
        <translation>keine Karte</translation>
    </message>
    <message>
        <source>gamble card</source>
        <translation>Risikokarte</translation>
    </message>
    <message>
        <source>gamble card, red</source>
        <translation>Risikokarte, rot</translation>
    </message>
    <message>
        <source>gamble card, black</source>
        <translation>Risikokarte, schwarz</translation>
    </message>
    <message>
        <source>Held</source>
        <extracomment>The yellow HELD mark over a card.</extracomment>
        <translation>Gehalten</translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>Bet 1 coin</source>
        <translation>1 Münze setzen</translation>
    </message>
    <message>
        <source>Deals a hand for 1 coin</source>
        <translation>Teilt eine Hand für 1 Münze aus</translation>
    </message>
    <message>
        <source>Bet 2 coins</source>
        <translation>2 Münzen setzen</translation>
    </message>
    <message>
        <source>Deals a hand for 2 coins</source>
        <translation>Teilt eine Hand für 2 Münzen aus</translation>
    </message>
    <message>
        <source>Bet 3 coins</source>
        <translation>3 Münzen setzen</translation>
    </message>
    <message>
        <source>Deals a hand for 3 coins</source>
        <translation>Teilt eine Hand für 3 Münzen aus</translation>
    </message>
    <message>
        <source>Bet 4 coins</source>
        <translation>4 Münzen setzen</translation>
    </message>
    <message>
        <source>Deals a hand for 4 coins</source>
        <translation>Teilt eine Hand für 4 Münzen aus</translation>
    </message>
    <message>
        <source>Bet 5 coins</source>
        <translation>5 Münzen setzen</translation>
    </message>
    <message>
        <source>Deals a hand for 5 coins</source>
        <translation>Teilt eine Hand für 5 Münzen aus</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Ziehen</translation>
    </message>
    <message>
        <source>Replaces the cards not held</source>
        <translation>Ersetzt die nicht gehaltenen Karten</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Guesses that the gamble card is red</source>
        <translation>Tippt, dass die Risikokarte rot ist</translation>
    </message>
    <message>
        <source>Gamble</source>
        <translation>Riskieren</translation>
    </message>
    <message>
        <source>Stakes the win on red or black: a right guess doubles it</source>
        <translation>Setzt den Gewinn auf Rot oder Schwarz: Ein richtiger Tipp verdoppelt ihn</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Guesses that the gamble card is black</source>
        <translation>Tippt, dass die Risikokarte schwarz ist</translation>
    </message>
    <message>
        <source>Take win</source>
        <translation>Gewinn nehmen</translation>
    </message>
    <message>
        <source>Adds the win to the credits</source>
        <translation>Schreibt den Gewinn dem Guthaben gut</translation>
    </message>
    <message>
        <source>%1, held</source>
        <extracomment>A card while cards are held: %1 is the card, &quot;Queen of diamonds&quot;.</extracomment>
        <translation>%1, gehalten</translation>
    </message>
    <message>
        <source>%1, not held</source>
        <extracomment>A card while cards are held: %1 is the card, &quot;Queen of diamonds&quot;.</extracomment>
        <translation>%1, nicht gehalten</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card by its rank (%1: &quot;Queen&quot;) and suit (%2: &quot;diamonds&quot;): &quot;Queen of diamonds&quot;.</extracomment>
        <translation>%2-%1</translation>
    </message>
</context>
<context>
    <name>quorvel</name>
    <message>
        <source>The help cannot be shown: %1</source>
        <translation>Die Hilfe kann nicht angezeigt werden: %1</translation>
    </message>
    <message>
        <source>the web engine plugin is missing.</source>
        <translation>das Web-Engine-Plugin fehlt.</translation>
    </message>
</context>
<context>
    <name>quorvel-analyze</name>
    <message>
        <source>usage: quorvel-analyze [--bet N] [CARD x5]
  With five cards (e.g. AH KH QH JH TH, ranks A K Q J T 9..2, suits H D S C),
  prints the 32 holds by expected payout at bet N (1..5, default 5).
  Without cards, prints the return of perfect play at 1 to 4 coins and at 5.
</source>
        <extracomment>The command line&apos;s usage, printed by --help. The option and the card letters stay as they are: they are what the tool reads in every language.</extracomment>
        <translation>Aufruf: quorvel-analyze [--bet N] [KARTE x5]
  Mit fünf Karten (z. B. AH KH QH JH TH; Ränge A K Q J T 9..2, Farben H D S C):
  die 32 Haltewahlen nach erwarteter Auszahlung bei Einsatz N (1..5, sonst 5).
  Ohne Karten: Auszahlungsquote perfekten Spiels bei 1 bis 4 und bei 5 Münzen.
</translation>
    </message>
    <message>
        <source>Holds of %1 at bet %2, best first:</source>
        <extracomment>%1 the five cards (&quot;AH KH QH JH TH&quot;), %2 the bet.</extracomment>
        <translation>Haltewahlen von %1 bei Einsatz %2, die beste zuerst:</translation>
    </message>
    <message>
        <source>hold</source>
        <translation>Haltewahl</translation>
    </message>
    <message>
        <source>credits</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>per coin</source>
        <translation>je Münze</translation>
    </message>
    <message>
        <source>exact per coin</source>
        <translation>genau je Münze</translation>
    </message>
    <message>
        <source>Perfect play over all %1 deals</source>
        <extracomment>%1 the number of deals, &quot;2,598,960&quot;.</extracomment>
        <translation>Perfektes Spiel über alle %1 Austeilen</translation>
    </message>
    <message>
        <source>final hand</source>
        <translation>Endhand</translation>
    </message>
    <message>
        <source>1 to 4 coins</source>
        <translation>1 bis 4 Münzen</translation>
    </message>
    <message>
        <source>5 coins</source>
        <translation>5 Münzen</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>return</source>
        <translation>Auszahlungsquote</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A rate in per cent; %1 is the number.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>--bet needs a number from 1 to 5</source>
        <translation>--bet braucht eine Zahl von 1 bis 5</translation>
    </message>
    <message>
        <source>a hand has five cards, not %1</source>
        <extracomment>%1 is the number of cards given.</extracomment>
        <translation>eine Hand hat fünf Karten, nicht %1</translation>
    </message>
    <message>
        <source>not a card: &quot;%1&quot;</source>
        <extracomment>%1 is what was given in place of a card.</extracomment>
        <translation>keine Karte: „%1“</translation>
    </message>
    <message>
        <source>card given twice: %1</source>
        <extracomment>%1 is the card, &quot;AH&quot;.</extracomment>
        <translation>Karte doppelt angegeben: %1</translation>
    </message>
</context>
<context>
    <name>quorvel::dialogs::Dialog</name>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Ton aus</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>quorvel::dialogs::Dialog2</name>
    <message>
        <source>slow</source>
        <translation>langsam</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>schnell</translation>
    </message>
    <message>
        <source>not chosen</source>
        <translation>nicht gewählt</translation>
    </message>
    <message>
        <source>Game speed: %1</source>
        <extracomment>The speed lamp as a screen reader names it; %1 is the speed chosen.</extracomment>
        <translation>Spieltempo: %1</translation>
    </message>
    <message>
        <source>Gamespeed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>quorvel::dialogs::Dialog4</name>
    <message>
        <source>The table has no background picture.</source>
        <translation>Der Spieltisch hat kein Hintergrundbild.</translation>
    </message>
    <message>
        <source>The table&apos;s background picture: %1</source>
        <translation>Hintergrundbild des Spieltischs: %1</translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Preview</source>
        <extracomment>The preview box, as a screen reader names it.</extracomment>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Assign picture to background</source>
        <translation>Bild als Hintergrund übernehmen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove picture from background</source>
        <translation>Bild vom Hintergrund entfernen</translation>
    </message>
    <message>
        <source>Back &gt;&gt;</source>
        <translation>Zurück &gt;&gt;</translation>
    </message>
    <message>
        <source>Back to Quorvel</source>
        <translation>Zurück zu Quorvel</translation>
    </message>
    <message>
        <source>Die Bilddatei kann nicht geladen werden.</source>
        <extracomment>The picture dialog&apos;s messages. The machine&apos;s own words are German, and English keeps them; every other language says them in its own words.</extracomment>
        <translation>Die Bilddatei kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>Das Laufwerk kann nicht gelesen werden.</source>
        <translation>Das Laufwerk kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Der Ordner kann nicht gelesen werden.</source>
        <translation>Der Ordner kann nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>quorvel::dialogs::frmOptions</name>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>black</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>navy blue</source>
        <translation>marineblau</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>dunkelrot</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Navy blue</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Dark red</source>
        <translation>Dunkelrot</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Chosen colour: %1</source>
        <extracomment>The sample field as a screen reader names it; %1 is a colour, &quot;navy blue&quot;.</extracomment>
        <translation>Gewählte Farbe: %1</translation>
    </message>
</context>
<context>
    <name>quorvel::dialogs::frmOptions1</name>
    <message>
        <source>cover %1</source>
        <translation>Kartenrücken %1</translation>
    </message>
    <message>
        <source>cover %1, the one in use</source>
        <translation>Kartenrücken %1, der gerade verwendete</translation>
    </message>
    <message>
        <source>Card back with a sword</source>
        <translation>Kartenrücken mit einem Schwert</translation>
    </message>
    <message>
        <source>Card back with an ornament</source>
        <translation>Kartenrücken mit einem Ornament</translation>
    </message>
    <message>
        <source>Card back with an ornament and a solid border</source>
        <translation>Kartenrücken mit einem Ornament und einem durchgehenden Rand</translation>
    </message>
    <message>
        <source>Card back with an ornament and a striped border</source>
        <translation>Kartenrücken mit einem Ornament und einem gestreiften Rand</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Kartenrücken</translation>
    </message>
</context>
<context>
    <name>quorvel::meters::HighscoreWindow</name>
    <message>
        <source>Quorvel - Highscore</source>
        <translation>Quorvel - Bestenliste</translation>
    </message>
    <message>
        <source>Biggest wins</source>
        <translation>Größte Gewinne</translation>
    </message>
    <message>
        <source>#</source>
        <extracomment>The headings of the high-score list: the place, &quot;#&quot;.</extracomment>
        <translation>#</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Gewinn</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Hand</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Einsatz</translation>
    </message>
    <message>
        <source>Doublings</source>
        <translation>Verdopplungen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Clear...</source>
        <translation>Löschen...</translation>
    </message>
    <message>
        <source>Clear the high scores of every session</source>
        <translation>Die Bestenliste aller Sitzungen löschen</translation>
    </message>
    <message>
        <source>Highest credit balance: %1</source>
        <translation>Höchster Kontostand: %1</translation>
    </message>
    <message>
        <source>The high scores are kept while Quorvel runs, and are not saved.</source>
        <translation>Die Bestenliste wird aufbewahrt, solange Quorvel läuft, aber nicht gespeichert.</translation>
    </message>
    <message>
        <source>Saved in %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Gespeichert in %1</translation>
    </message>
    <message>
        <source>Clear the high scores of all sessions, and the highest credit balance?

The statistics stay as they are. What is cleared cannot be brought back.</source>
        <translation>Die Bestenliste aller Sitzungen und den höchsten Kontostand löschen?

Die Statistik bleibt, wie sie ist. Gelöschtes lässt sich nicht wiederherstellen.</translation>
    </message>
    <message>
        <source>the high scores</source>
        <extracomment>What could not be cleared, in &quot;Quorvel could not clear %1: ...&quot;.</extracomment>
        <translation>die Bestenliste</translation>
    </message>
</context>
<context>
    <name>quorvel::meters::StatisticsWindow</name>
    <message>
        <source>unavailable</source>
        <translation>nicht verfügbar</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A rate in per cent; %1 is the number, written as the language writes it.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>This session</source>
        <translation>Diese Sitzung</translation>
    </message>
    <message>
        <source>All sessions</source>
        <translation>Alle Sitzungen</translation>
    </message>
    <message>
        <source>Quorvel - Statistics</source>
        <translation>Quorvel - Statistik</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Automat</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Coins bet</source>
        <translation>Eingesetzte Münzen</translation>
    </message>
    <message>
        <source>Coins won</source>
        <translation>Gewonnene Münzen</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Auszahlungsquote</translation>
    </message>
    <message>
        <source>Biggest win</source>
        <translation>Höchster Gewinn</translation>
    </message>
    <message>
        <source>Gamble</source>
        <translation>Risikospiel</translation>
    </message>
    <message>
        <source>Turns won</source>
        <translation>Gewonnene Runden</translation>
    </message>
    <message>
        <source>Turns lost</source>
        <translation>Verlorene Runden</translation>
    </message>
    <message>
        <source>Longest streak in one gamble</source>
        <translation>Längste Serie in einem Risikospiel</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Strategie</translation>
    </message>
    <message>
        <source>Holds rated</source>
        <translation>Bewertete Haltewahlen</translation>
    </message>
    <message>
        <source>Holds that cost value</source>
        <translation>Haltewahlen mit Wertverlust</translation>
    </message>
    <message>
        <source>Expected credits they cost</source>
        <translation>Erwarteter Verlust in Punkten</translation>
    </message>
    <message>
        <source>Last hold: yours / best</source>
        <translation>Letzte Haltewahl: Ihre / beste</translation>
    </message>
    <message>
        <source>Your holds&apos; return</source>
        <translation>Auszahlungsquote Ihrer Haltewahlen</translation>
    </message>
    <message>
        <source>Holds corrected after advice</source>
        <translation>Nach Rat korrigierte Haltewahlen</translation>
    </message>
    <message>
        <source>Holds kept against advice</source>
        <translation>Trotz Rat beibehaltene Haltewahlen</translation>
    </message>
    <message>
        <source>Perfect play at 5 coins</source>
        <translation>Perfektes Spiel bei 5 Münzen</translation>
    </message>
    <message>
        <source>Perfect play at 1 to 4 coins</source>
        <translation>Perfektes Spiel bei 1 bis 4 Münzen</translation>
    </message>
    <message>
        <source>Advise me before each draw</source>
        <translation>Vor jedem Ziehen beraten</translation>
    </message>
    <message>
        <source>From the next deal on, the line under the table&apos;s buttons names the best hold and what it is worth per coin bet, and a first DRAW with a hold worth less is held back to tell you what it costs</source>
        <translation>Ab dem nächsten Austeilen nennt die Zeile unter den Knöpfen des Spieltischs die beste Haltewahl und ihren Wert je eingesetzte Münze, und ein erstes DRAW mit einer schwächeren Haltewahl wird angehalten, um zu sagen, was sie kostet</translation>
    </message>
    <message>
        <source>Hands: hits and expected hits</source>
        <translation>Hände: Treffer und erwartete Treffer</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Hand</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Erwartet</translation>
    </message>
    <message>
        <source>All hits</source>
        <extracomment>A column heading; a line break may split it.</extracomment>
        <translation>Alle Treffer</translation>
    </message>
    <message>
        <source>All expected</source>
        <extracomment>A column heading; a line break may split it.</extracomment>
        <translation>Alle erwartet</translation>
    </message>
    <message>
        <source>Credit balance chart</source>
        <translation>Diagramm Kontostand</translation>
    </message>
    <message>
        <source>Clear...</source>
        <translation>Löschen...</translation>
    </message>
    <message>
        <source>Clear the statistics of this session and of every other</source>
        <translation>Die Statistik dieser und aller anderen Sitzungen löschen</translation>
    </message>
    <message>
        <source>The statistics of all sessions are kept while Quorvel runs, and are not saved.</source>
        <translation>Die Statistik aller Sitzungen wird aufbewahrt, solange Quorvel läuft, aber nicht gespeichert.</translation>
    </message>
    <message>
        <source>All sessions are saved in %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Alle Sitzungen werden gespeichert in %1</translation>
    </message>
    <message>
        <source>computing...</source>
        <translation>wird berechnet...</translation>
    </message>
    <message>
        <source>No game played yet.</source>
        <translation>Noch kein Spiel gespielt.</translation>
    </message>
    <message>
        <source>The credits after each of %1 games: from %2 to %3, lowest %4, highest %5.</source>
        <translation>Das Guthaben nach jedem der %1 Spiele: von %2 auf %3, am niedrigsten %4, am höchsten %5.</translation>
    </message>
    <message>
        <source>Clear the statistics of this session and of all earlier sessions?

The high scores stay as they are. What is cleared cannot be brought back.</source>
        <translation>Die Statistik dieser Sitzung und aller früheren Sitzungen löschen?

Die Bestenliste bleibt, wie sie ist. Gelöschtes lässt sich nicht wiederherstellen.</translation>
    </message>
    <message>
        <source>the statistics</source>
        <extracomment>What could not be cleared, in &quot;Quorvel could not clear %1: ...&quot;.</extracomment>
        <translation>die Statistik</translation>
    </message>
    <message>
        <source>The credits after %1 game: from %2 to %3, lowest %4, highest %5.</source>
        <extracomment>The credit chart in words: %1 games, from %2 to %3 credits, the lowest %4, the highest %5.</extracomment>
        <translation>Das Guthaben nach %1 Spiel: von %2 auf %3, am niedrigsten %4, am höchsten %5.</translation>
    </message>
</context>
<context>
    <name>quorvel::review::AnalyseWindow</name>
    <message>
        <source>Quorvel - Analyse a hand</source>
        <translation>Quorvel - Hand analysieren</translation>
    </message>
    <message>
        <source>The 52 cards</source>
        <translation>Die 52 Karten</translation>
    </message>
    <message>
        <source>e.g. AH KH QH JH 9S</source>
        <extracomment>An example of a typed hand: the letters stay as they are in every language.</extracomment>
        <translation>z. B. AH KH QH JH 9S</translation>
    </message>
    <message>
        <source>Five cards as rank and suit: ranks A K Q J T 9 to 2, suits H D S C (hearts, diamonds, spades, clubs)</source>
        <translation>Fünf Karten als Rang und Farbe: Ränge A K Q J T 9 bis 2, Farben H D S C (Herz, Karo, Pik, Kreuz)</translation>
    </message>
    <message>
        <source>&amp;Cards:</source>
        <translation>&amp;Karten:</translation>
    </message>
    <message>
        <source>&amp;Bet:</source>
        <translation>&amp;Einsatz:</translation>
    </message>
    <message>
        <source>&amp;New hand</source>
        <translation>&amp;Neue Hand</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>A hand has five cards: let one go first.</source>
        <translation>Eine Hand hat fünf Karten: Geben Sie zuerst eine frei.</translation>
    </message>
    <message>
        <source>Not a card: “%1”. A card is a rank (A K Q J T 9 to 2) and a suit (H D S C), as in AH or 9S.</source>
        <extracomment>%1 is what was typed in place of a card.</extracomment>
        <translation>Keine Karte: „%1“. Eine Karte ist ein Rang (A K Q J T 9 bis 2) und eine Farbe (H D S C), wie AH oder 9S.</translation>
    </message>
    <message>
        <source>%1 is typed twice.</source>
        <extracomment>%1 is the card, &quot;AH&quot;.</extracomment>
        <translation>%1 ist doppelt eingegeben.</translation>
    </message>
    <message>
        <source>A hand has five cards, not %1.</source>
        <extracomment>%1 the number of cards typed, more than five.</extracomment>
        <translation>Eine Hand hat fünf Karten, nicht %1.</translation>
    </message>
    <message>
        <source>No hand chosen.</source>
        <translation>Keine Hand gewählt.</translation>
    </message>
    <message>
        <source>Pick one more card.</source>
        <translation>Wählen Sie noch eine Karte.</translation>
    </message>
    <message>
        <source>Pick %1 more cards.</source>
        <translation>Wählen Sie noch %1 Karten.</translation>
    </message>
</context>
<context>
    <name>quorvel::review::HandAnalysisView</name>
    <message>
        <source>discard all</source>
        <extracomment>A hold that keeps no card: all five are drawn anew.</extracomment>
        <translation>alle abwerfen</translation>
    </message>
    <message>
        <source>The 32 holds, best first</source>
        <translation>Die 32 Haltewahlen, die beste zuerst</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>Exact per coin</source>
        <extracomment>A column heading: the exact value as a fraction.</extracomment>
        <translation>Genau je Münze</translation>
    </message>
    <message>
        <source>Per coin</source>
        <translation>Je Münze</translation>
    </message>
    <message>
        <source>Credits at the bet</source>
        <extracomment>A column heading: expected credits at the bet played.</extracomment>
        <translation>Credits beim Einsatz</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>No hand chosen.</source>
        <translation>Keine Hand gewählt.</translation>
    </message>
    <message>
        <source>%1 at bet %2</source>
        <extracomment>%1 the five cards (&quot;A♥ K♥ Q♥ J♥ 9♠&quot;), %2 the bet.</extracomment>
        <translation>%1 bei Einsatz %2</translation>
    </message>
    <message>
        <source>the exact values are unavailable</source>
        <extracomment>After the hand&apos;s name: the exact values are still being worked out.</extracomment>
        <translation>die genauen Werte sind nicht verfügbar</translation>
    </message>
    <message>
        <source>computing...</source>
        <translation>wird berechnet...</translation>
    </message>
    <message>
        <source>best</source>
        <extracomment>A note beside the best of the 32 holds.</extracomment>
        <translation>beste</translation>
    </message>
    <message>
        <source>yours</source>
        <extracomment>A note beside the hold the player drew with.</extracomment>
        <translation>Ihre</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A cell of a table as a screen reader says it: its column&apos;s heading, then its text (&quot;Per coin: 0.4706&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Best hold</source>
        <translation>Beste Haltewahl</translation>
    </message>
    <message>
        <source>Your hold</source>
        <translation>Ihre Haltewahl</translation>
    </message>
    <message>
        <source>%1 (%2): the strategy chart cannot be shown: %3</source>
        <extracomment>%1 &quot;Best hold&quot; or &quot;Your hold&quot;, %2 its cards, %3 why the chart cannot be read.</extracomment>
        <translation>%1 (%2): Die Strategietabelle kann nicht gezeigt werden: %3</translation>
    </message>
    <message>
        <source>at 5 coins</source>
        <extracomment>The chart&apos;s stake: &quot;at 5 coins&quot; or &quot;at 1 to 4 coins&quot;.</extracomment>
        <translation>bei 5 Münzen</translation>
    </message>
    <message>
        <source>at 1 to 4 coins</source>
        <translation>bei 1 bis 4 Münzen</translation>
    </message>
    <message>
        <source>%1 (%2): no line of the strategy chart %3 keeps this hold.</source>
        <extracomment>%1 &quot;Best hold&quot; or &quot;Your hold&quot;, %2 its cards, %3 &quot;at 5 coins&quot; or &quot;at 1 to 4 coins&quot;.</extracomment>
        <translation>%1 (%2): Keine Zeile der Strategietabelle %3 hält diese Karten.</translation>
    </message>
    <message>
        <source>%1 (%2): line %3 of %4 of the strategy chart %5, “%6”, value %7.</source>
        <extracomment>%1 &quot;Best hold&quot; or &quot;Your hold&quot;, %2 its cards, %3 the line&apos;s place in the chart, %4 the number of lines, %5 &quot;at 5 coins&quot; or &quot;at 1 to 4 coins&quot;, %6 the line as the chart names it, %7 its value per coin.</extracomment>
        <translation>%1 (%2): Zeile %3 von %4 der Strategietabelle %5, „%6“, Wert %7.</translation>
    </message>
</context>
<context>
    <name>quorvel::review::ReviewWindow</name>
    <message>
        <source>Quorvel - Review of mistakes</source>
        <translation>Quorvel - Rückblick auf Fehler</translation>
    </message>
    <message>
        <source>All sessions</source>
        <translation>Alle Sitzungen</translation>
    </message>
    <message>
        <source>This session</source>
        <translation>Diese Sitzung</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Zeigen:</translation>
    </message>
    <message>
        <source>Newest first</source>
        <translation>Neueste zuerst</translation>
    </message>
    <message>
        <source>Dearest first</source>
        <translation>Teuerste zuerst</translation>
    </message>
    <message>
        <source>&amp;Order:</source>
        <translation>&amp;Reihenfolge:</translation>
    </message>
    <message>
        <source>Holds that cost value</source>
        <translation>Haltewahlen, die Wert kosteten</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Einsatz</translation>
    </message>
    <message>
        <source>Dealt</source>
        <translation>Ausgeteilt</translation>
    </message>
    <message>
        <source>Your hold</source>
        <translation>Ihre Haltewahl</translation>
    </message>
    <message>
        <source>Best hold</source>
        <translation>Beste Haltewahl</translation>
    </message>
    <message>
        <source>Cost</source>
        <extracomment>A column heading: expected credits the hold gave away.</extracomment>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>&amp;Analyse this hand</source>
        <translation>Diese Hand &amp;analysieren</translation>
    </message>
    <message>
        <source>Open the chosen hand in the analyser (Enter in the list)</source>
        <translation>Die gewählte Hand in der Analyse öffnen (Eingabetaste in der Liste)</translation>
    </message>
    <message>
        <source>Clear...</source>
        <translation>Löschen...</translation>
    </message>
    <message>
        <source>Clear the review of this session and of every other</source>
        <translation>Den Rückblick dieser und aller anderen Sitzungen löschen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 credits</source>
        <extracomment>The cost of a hold as a screen reader says it: %1 credits.</extracomment>
        <translation>%1 Credits</translation>
    </message>
    <message>
        <source>No hold that cost value.</source>
        <translation>Keine Haltewahl, die Wert kostete.</translation>
    </message>
    <message>
        <source>1 hold that cost value, %1 credits.</source>
        <extracomment>%1 the credits the one hold listed cost.</extracomment>
        <translation>1 Haltewahl, die Wert kostete: %1 Credits.</translation>
    </message>
    <message>
        <source>%1 holds that cost value, %2 credits in all.</source>
        <extracomment>%1 the number of holds listed (2 or more), %2 the credits they cost in all.</extracomment>
        <translation>%1 Haltewahlen, die Wert kosteten: %2 Credits insgesamt.</translation>
    </message>
    <message>
        <source>Holds that cost value are listed here as you play, with and without the advice.</source>
        <translation>Haltewahlen, die Wert kosten, erscheinen hier, während Sie spielen, mit und ohne Rat.</translation>
    </message>
    <message>
        <source>They are saved in %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Sie werden in %1 gespeichert</translation>
    </message>
    <message>
        <source>Choose a hold in the list.</source>
        <translation>Wählen Sie eine Haltewahl in der Liste.</translation>
    </message>
    <message>
        <source>Clear the review of mistakes of this session and of all earlier sessions?

The statistics and high scores stay as they are. What is cleared cannot be brought back.</source>
        <translation>Den Rückblick auf Fehler dieser und aller früheren Sitzungen löschen?

Statistik und Bestenliste bleiben, wie sie sind. Gelöschtes lässt sich nicht wiederherstellen.</translation>
    </message>
    <message>
        <source>the review of mistakes</source>
        <extracomment>What could not be cleared, in &quot;Quorvel could not clear %1: ...&quot;.</extracomment>
        <translation>den Rückblick auf Fehler</translation>
    </message>
    <message>
        <source>Warned</source>
        <extracomment>A column heading: whether the advice before the draw had warned of this hold.</extracomment>
        <translation>Gewarnt</translation>
    </message>
    <message>
        <source>yes</source>
        <extracomment>Under &quot;Warned&quot;: the advice had warned of the hold.</extracomment>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
</context>
<context>
    <name>quorvel::shell::frmBrowser</name>
    <message>
        <source>&amp;Adress:</source>
        <translation>&amp;Adresse:</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Vorwärts</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Quorvel - Helpbrowser</source>
        <translation>Quorvel - Hilfe</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Wird geladen...</translation>
    </message>
</context>
<context>
    <name>quorvel::shell::frmSplash</name>
    <message>
        <source>Video poker for play credits. START opens the table, HELP opens the help.</source>
        <translation>Videopoker um Spielpunkte. START öffnet den Spieltisch, HILFE öffnet die Hilfe.</translation>
    </message>
    <message>
        <source>Made by the Quorvel team</source>
        <translation>Erstellt vom Quorvel-Team</translation>
    </message>
    <message>
        <source>Opens the table to play</source>
        <translation>Öffnet den Spieltisch zum Spielen</translation>
    </message>
    <message>
        <source>Opens the help, with the table behind it</source>
        <translation>Öffnet die Hilfe, mit dem Spieltisch dahinter</translation>
    </message>
    <message>
        <source>The logo: the word QUORVEL in raised silver letters on black</source>
        <translation>Das Logo: das Wort QUORVEL in erhabenen silbernen Buchstaben auf Schwarz</translation>
    </message>
    <message>
        <source>Version %1 - English</source>
        <extracomment>The start screen&apos;s version line; it names the language the program speaks, in that language: &quot;Version 1.55 - Deutsch&quot;.</extracomment>
        <translation>Version %1 - Deutsch</translation>
    </message>
    <message>
        <source>Only playable with screenresoulution: 1024x786</source>
        <extracomment>The design&apos;s note, spelling slips and all; a translation may set them right.</extracomment>
        <translation>Nur spielbar bei Bildschirmauflösung 1024x768</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>HILFE</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
</context>
<context>
    <name>quorvel::shell::frmSplash1</name>
    <message>
        <source>Made by the Quorvel team</source>
        <translation>Erstellt vom Quorvel-Team</translation>
    </message>
    <message>
        <source>Made with C++20, Qt 6 and CMake</source>
        <translation>Erstellt mit C++20, Qt 6 und CMake</translation>
    </message>
    <message>
        <source>Info Box</source>
        <translation>Infofenster</translation>
    </message>
    <message>
        <source>The logo: the word QUORVEL in raised silver letters on black</source>
        <translation>Das Logo: das Wort QUORVEL in erhabenen silbernen Buchstaben auf Schwarz</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>quorvel::table::Announcer</name>
    <message>
        <source>Credits %1.</source>
        <translation>Guthaben %1.</translation>
    </message>
    <message>
        <source>Dealt: %1.</source>
        <translation>Ausgeteilt: %1.</translation>
    </message>
    <message>
        <source>Already made: %1, worth %2.</source>
        <translation>Bereits erreicht: %1, Wert %2.</translation>
    </message>
    <message>
        <source>Advice: hold nothing and draw five, worth %1 a coin.</source>
        <translation>Beratung: nichts halten und fünf neue Karten ziehen, Wert %1 je Münze.</translation>
    </message>
    <message>
        <source>Advice: hold %1, worth %2 a coin.</source>
        <translation>Beratung: %1 halten, Wert %2 je Münze.</translation>
    </message>
    <message>
        <source>%1, held</source>
        <translation>%1, gehalten</translation>
    </message>
    <message>
        <source>%1, not held</source>
        <translation>%1, nicht gehalten</translation>
    </message>
    <message>
        <source>less than %1</source>
        <translation>weniger als %1</translation>
    </message>
    <message>
        <source>DRAW held back: your hold is worth %1 a coin, %2 less than the best. DRAW again to draw with it.</source>
        <translation>Ziehen angehalten: Ihre Haltewahl ist %1 je Münze wert, %2 weniger als die beste. Drücken Sie erneut auf Ziehen, um mit ihr zu ziehen.</translation>
    </message>
    <message>
        <source>Drawn: %1.</source>
        <translation>Gezogen: %1.</translation>
    </message>
    <message>
        <source>%1, win %2.</source>
        <translation>%1, Gewinn %2.</translation>
    </message>
    <message>
        <source>No win, game over.</source>
        <translation>Kein Gewinn, Spiel vorbei.</translation>
    </message>
    <message>
        <source>Gamble for %1: red or black?</source>
        <translation>Risikospiel um %1: Rot oder Schwarz?</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>black</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>Gamble card: %1, %2, wrong. The win is lost, game over.</source>
        <translation>Risikokarte: %1, %2, falsch. Der Gewinn ist verloren, Spiel vorbei.</translation>
    </message>
    <message>
        <source>Gamble card: %1, %2, right.</source>
        <translation>Risikokarte: %1, %2, richtig.</translation>
    </message>
    <message>
        <source>Win %1, turns left: %2.</source>
        <translation>Gewinn %1, verbleibende Runden: %2.</translation>
    </message>
    <message>
        <source>You win %1.</source>
        <translation>Sie gewinnen %1.</translation>
    </message>
</context>
<context>
    <name>quorvel::table::Form1</name>
    <message>
        <source>An unknown fault.</source>
        <translation>Ein unbekannter Fehler.</translation>
    </message>
    <message>
        <source>Your bet of %1 has been given back.</source>
        <translation>Ihr Einsatz von %1 wurde zurückgegeben.</translation>
    </message>
    <message>
        <source>Nothing has been given back: no bet of this game was left open.</source>
        <translation>Es wurde nichts zurückgegeben: Kein Einsatz dieses Spiels war noch offen.</translation>
    </message>
    <message>
        <source>The game ran into a fault and could not go on:
%1

%2 Press a coin button to play again.</source>
        <translation>Im Spiel ist ein Fehler aufgetreten, es konnte nicht weiterlaufen:
%1

%2 Drücken Sie einen Münzknopf, um weiterzuspielen.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Quit Game</source>
        <translation>Spiel &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistik</translation>
    </message>
    <message>
        <source>Show &amp;Highscore</source>
        <translation>&amp;Bestenliste anzeigen</translation>
    </message>
    <message>
        <source>Show &amp;Statistics</source>
        <translation>&amp;Statistik anzeigen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Background &amp;picture...</source>
        <translation>&amp;Hintergrundbild...</translation>
    </message>
    <message>
        <source>&amp;Background color...</source>
        <translation>Hintergrund&amp;farbe...</translation>
    </message>
    <message>
        <source>&amp;Sound...</source>
        <translation>&amp;Ton...</translation>
    </message>
    <message>
        <source>&amp;Cover...</source>
        <translation>&amp;Kartenrücken...</translation>
    </message>
    <message>
        <source>&amp;Gamespeed...</source>
        <translation>&amp;Spieltempo...</translation>
    </message>
    <message>
        <source>Save c&amp;onfiguration...</source>
        <translation>&amp;Einstellungen speichern...</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>black</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>marineblau</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>dunkelrot</translation>
    </message>
    <message>
        <source>slow (1)</source>
        <translation>langsam (1)</translation>
    </message>
    <message>
        <source>normal (50)</source>
        <translation>normal (50)</translation>
    </message>
    <message>
        <source>fast (100)</source>
        <translation>schnell (100)</translation>
    </message>
    <message>
        <source>on</source>
        <translation>an</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keins</translation>
    </message>
    <message>
        <source>Save these settings for the next start of Quorvel?

Sound: %1
Game speed: %2
Cover: %3
Background color: %4
Background picture: %5
Advice before each draw: %6

They are saved in %7. Restore defaults removes that file and sets the table as a first start has it.</source>
        <translation>Diese Einstellungen für den nächsten Start von Quorvel speichern?

Ton: %1
Spieltempo: %2
Kartenrücken: %3
Hintergrundfarbe: %4
Hintergrundbild: %5
Beratung vor jedem Ziehen: %6

Die Einstellungen werden in %7 gespeichert. „Standard wiederherstellen“ entfernt diese Datei und stellt den Spieltisch so ein wie beim ersten Start.</translation>
    </message>
    <message>
        <source>&amp;Restore defaults</source>
        <translation>Standard &amp;wiederherstellen</translation>
    </message>
    <message>
        <source>Quorvel could not change the saved settings: %1.</source>
        <translation>Quorvel konnte die gespeicherten Einstellungen nicht ändern: %1.</translation>
    </message>
    <message>
        <source>Review &amp;mistakes...</source>
        <translation>&amp;Fehler durchsehen...</translation>
    </message>
    <message>
        <source>&amp;Analyse a hand...</source>
        <extracomment>&quot;Show &amp;Highscore&quot; above takes H: the A marks this entry.</extracomment>
        <translation>Hand &amp;analysieren...</translation>
    </message>
</context>
</TS>
