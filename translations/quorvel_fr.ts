<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AdviceLine</name>
    <message>
        <source>Best: hold nothing, draw five (%1)</source>
        <extracomment>The advice line under the table&apos;s buttons, at most 45 characters with %1 up to &quot;800.00&quot;: the value per coin of drawing five new cards.</extracomment>
        <translation>Meilleur&#xa0;: ne rien garder, tirer 5 (%1)</translation>
    </message>
    <message>
        <source>Best: hold %1 (%2)</source>
        <extracomment>The advice line under the table&apos;s buttons, at most 45 characters: %1 the cards to hold (up to five, as &quot;J♥ Q♥ K♥&quot;), %2 their value per coin (up to &quot;800.00&quot;).</extracomment>
        <translation>Meilleur&#xa0;: garder %1 (%2)</translation>
    </message>
    <message>
        <source>&lt;%1</source>
        <extracomment>What a hold costs when it is below a hundredth: &quot;&lt;0.01&quot;.</extracomment>
        <translation>&lt;%1</translation>
    </message>
    <message>
        <source>Yours %1, costs %2 - DRAW again</source>
        <extracomment>The advice line when DRAW was held back, at most 45 characters: %1 the value per coin of the player&apos;s hold, %2 what it costs against the best (each up to &quot;800.00&quot;); DRAW is the button&apos;s lettering and stays as it is.</extracomment>
        <translation>Choix %1, coûte %2 - DRAW à nouveau</translation>
    </message>
</context>
<context>
    <name>ClearQuestion</name>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Quorvel could not clear %1: %2.

They stay as they were.</source>
        <extracomment>%1 what was to be cleared (&quot;the statistics&quot;), %2 why it could not be.</extracomment>
        <translation>Quorvel n’a pas pu effacer %1&#xa0;: %2.

Rien n’a été effacé.</translation>
    </message>
</context>
<context>
    <name>CreditChart</name>
    <message>
        <source>The credit chart cannot be shown: %1</source>
        <translation>Le graphique des crédits ne peut pas être affiché&#xa0;: %1</translation>
    </message>
    <message>
        <source>Credits after each game</source>
        <translation>Crédits après chaque partie</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Credit balance</source>
        <translation>Solde de crédits</translation>
    </message>
</context>
<context>
    <name>Form1Model</name>
    <message>
        <source>Deal cards!</source>
        <translation>Distribuer les cartes&#xa0;!</translation>
    </message>
    <message>
        <source>Quorvel draw poker - play credits only</source>
        <translation>Poker Quorvel - jeu sans argent réel</translation>
    </message>
    <message>
        <source>Gamble!</source>
        <translation>Quitte ou double&#xa0;!</translation>
    </message>
</context>
<context>
    <name>HighscoreTable</name>
    <message>
        <source>&quot;%1&quot; holds far too many wins</source>
        <extracomment>A problem found in the saved high scores, quoted in a longer message. %1 is the name of the list of wins, as the file spells it.</extracomment>
        <translation>«&#xa0;%1&#xa0;» contient beaucoup trop de gains</translation>
    </message>
    <message>
        <source>win %1 is not an object</source>
        <extracomment>A problem found in the saved high scores, quoted in a longer message. %1 is the place of a win in the list, 1 for the biggest; an object is a group of named fields.</extracomment>
        <translation>le gain n°&#xa0;%1 n’est pas un objet</translation>
    </message>
    <message>
        <source>win %1</source>
        <extracomment>The place of a win in the saved high scores, 1 for the biggest. It names where a problem was found, before a colon: &quot;win 3: &quot;bet&quot; is not 1 to 5&quot;.</extracomment>
        <translation>gain n°&#xa0;%1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is 0</source>
        <extracomment>A problem found in a win of the saved high scores. %1 is the name of the field holding the credits won, as the file spells it.</extracomment>
        <translation>«&#xa0;%1&#xa0;» vaut 0</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a winning hand</source>
        <extracomment>A problem found in a win of the saved high scores. %1 is the name of the field holding the hand, as the file spells it.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas une main gagnante</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not 1 to 5</source>
        <extracomment>A problem found in a win of the saved high scores. %1 is the name of the field holding the bet, as the file spells it.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas compris entre 1 et 5</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time</source>
        <extracomment>A problem found in a win of the saved high scores. %1 is the name of the field holding the date and time of the win, as the file spells it.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas une date et une heure</translation>
    </message>
</context>
<context>
    <name>LifetimeStatistics</name>
    <message>
        <source>&quot;%1&quot; does not hold five counts</source>
        <extracomment>A problem found in the saved statistics, quoted in a longer message. %1 is the name of the list of games at each bet, as the file spells it.</extracomment>
        <translation>«&#xa0;%1&#xa0;» ne contient pas cinq compteurs</translation>
    </message>
</context>
<context>
    <name>MistakeList</name>
    <message>
        <source>&quot;%1&quot; holds more than %2 mistakes</source>
        <extracomment>A problem found in the saved review of mistakes, quoted in a longer message. %1 is the name of the list of mistakes, as the file spells it; %2 the most it can hold.</extracomment>
        <translation>« %1 » contient plus de %2 erreurs</translation>
    </message>
    <message>
        <source>mistake %1 is not an object</source>
        <extracomment>A problem found in the saved review of mistakes, quoted in a longer message. %1 is the place of a mistake in the list, 1 for the oldest; an object is a group of named fields.</extracomment>
        <translation>l’erreur n° %1 n’est pas un objet</translation>
    </message>
    <message>
        <source>mistake %1</source>
        <extracomment>The place of a mistake in the saved review of mistakes, 1 for the oldest. It names where a problem was found, before a colon: &quot;mistake 3: &quot;bet&quot; is not 1 to 5&quot;.</extracomment>
        <translation>erreur n° %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time</source>
        <extracomment>A problem found in a mistake of the saved review of mistakes. %1 is the name of the field holding the date and time of the game, as the file spells it.</extracomment>
        <translation>« %1 » n’est pas une date et une heure</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not 1 to 5</source>
        <extracomment>A problem found in a mistake of the saved review of mistakes. %1 is the name of the field holding the bet, as the file spells it.</extracomment>
        <translation>« %1 » n’est pas compris entre 1 et 5</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not five different cards</source>
        <extracomment>A problem found in a mistake of the saved review of mistakes. %1 is the name of the field holding the cards dealt, as the file spells it.</extracomment>
        <translation>« %1 » n’est pas une main de cinq cartes différentes</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is more than &quot;%2&quot;</source>
        <extracomment>A problem found in a mistake of the saved review of mistakes: the value of the hold played is more than the value of the best hold. %1 and %2 are the names of the two fields, as the file spells them.</extracomment>
        <translation>« %1 » est supérieur à « %2 »</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not true or false</source>
        <extracomment>A problem found in a mistake of the saved review of mistakes. %1 is the name of a field, as the file spells it, that holds true or false (never translated).</extracomment>
        <translation>« %1 » ne vaut ni true ni false</translation>
    </message>
</context>
<context>
    <name>Paytable</name>
    <message>
        <source>ROYAL FLUSH</source>
        <translation>Quinte flush royale</translation>
    </message>
    <message>
        <source>STRAIGHT FLUSH</source>
        <translation>Quinte flush</translation>
    </message>
    <message>
        <source>4 OF A KIND</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>FULL HOUSE</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>FLUSH</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>STRAIGHT</source>
        <translation>Quinte</translation>
    </message>
    <message>
        <source>3 OF A KIND</source>
        <translation>Brelan</translation>
    </message>
    <message>
        <source>TWO PAIRS</source>
        <translation>Deux paires</translation>
    </message>
    <message>
        <source>PR J OR BETTER</source>
        <translation>Paire de valets ou mieux</translation>
    </message>
</context>
<context>
    <name>PictureStore</name>
    <message>
        <source>The program carries no picture named &quot;%1&quot;.</source>
        <extracomment>%1 is a picture&apos;s name, &quot;HERZACE&quot;.</extracomment>
        <translation>Le programme ne contient aucune image nommée «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>QTableWidget</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A cell of a table as a screen reader says it: its column&apos;s heading, then its text (&quot;Hits: 3&quot;).</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>&quot;%1&quot; is missing</source>
        <extracomment>A problem found in a saved file, quoted in a longer message. %1 is the name of a field in the file, as the file spells it.</extracomment>
        <translation>«&#xa0;%1&#xa0;» manque</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <extracomment>A problem quoted in a longer message. %1 is the path of a saved file.</extracomment>
        <translation>%1 est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <extracomment>A problem quoted in a longer message. %1 is the path of a saved file, which is something else than a file, such as a pipe or a device.</extracomment>
        <translation>%1 n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <extracomment>A problem quoted in a longer message. %1 is the path of a saved file, %2 the system&apos;s reason.</extracomment>
        <translation>%1 ne peut pas être ouvert&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <extracomment>A problem quoted in a longer message. %1 is the path of a saved file, %2 the system&apos;s reason.</extracomment>
        <translation>%1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <extracomment>A problem quoted in a longer message. %1 is the path of the folder the saved files go in.</extracomment>
        <translation>le dossier %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <extracomment>A problem quoted in a longer message. %1 is the path of a saved file, %2 the system&apos;s reason.</extracomment>
        <translation>%1 ne peut pas être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 cannot be renamed</source>
        <extracomment>A problem quoted in a longer message. %1 is the path of a saved file that could not be read and was to be kept under another name.</extracomment>
        <translation>%1 ne peut pas être renommé</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <extracomment>Why a saved file cannot be read, quoted in a longer message.</extracomment>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>the file is far too large</source>
        <extracomment>Why a saved file cannot be read, quoted in a longer message.</extracomment>
        <translation>le fichier est beaucoup trop gros</translation>
    </message>
    <message>
        <source>it is not valid JSON, %1 at byte %2</source>
        <extracomment>Why a saved file cannot be read, quoted in a longer message. %1 is what is wrong (Qt&apos;s own words), %2 the number of the byte where it was found.</extracomment>
        <translation>ce n’est pas du JSON valide, %1 à l’octet %2</translation>
    </message>
    <message>
        <source>it holds no JSON object</source>
        <extracomment>Why a saved file cannot be read, quoted in a longer message.</extracomment>
        <translation>il ne contient aucun objet JSON</translation>
    </message>
    <message>
        <source>it is not a file of %1</source>
        <extracomment>Why a saved file cannot be read, quoted in a longer message. %1 is the name of the file&apos;s format, such as &quot;quorvel-statistics&quot; (never translated).</extracomment>
        <translation>ce n’est pas un fichier au format %1</translation>
    </message>
    <message>
        <source>its version is not a whole number from 1</source>
        <extracomment>Why a saved file cannot be read, quoted in a longer message: the number naming the file&apos;s version is 0, negative, a fraction or not a number.</extracomment>
        <translation>son numéro de version n’est pas un nombre entier supérieur ou égal à 1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A problem found in one part of a saved file. %1 names the part: the name of a field as the file spells it, or a win of the high scores (&quot;win 3&quot;); %2 is the problem found there.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <extracomment>A problem found in a saved file, quoted in a longer message. %1 is the name of a field in the file, as the file spells it.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an object</source>
        <extracomment>A problem found in a saved file, quoted in a longer message. %1 is the name of a field in the file, as the file spells it; an object is a group of named fields.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas un objet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a list</source>
        <extracomment>A problem found in a saved file, quoted in a longer message. %1 is the name of a field in the file, as the file spells it.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas une liste</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not text</source>
        <extracomment>A problem found in a saved file, quoted in a longer message. %1 is the name of a field in the file, as the file spells it.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas du texte</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from 0 to %2</source>
        <extracomment>A problem found in a saved file, quoted in a longer message. %1 is the name of a field in the file, as the file spells it; %2 is the largest number allowed.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre entier de 0 à %2</translation>
    </message>
    <message>
        <source>a count of &quot;%1&quot; is not a whole number from 0 to %2</source>
        <extracomment>A problem found in a saved file, quoted in a longer message. %1 is the name of a list of counts in the file, as the file spells it; %2 is the largest number allowed.</extracomment>
        <translation>un des compteurs de «&#xa0;%1&#xa0;» n’est pas un nombre entier de 0 à %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number from 0</source>
        <extracomment>A problem found in a saved file, quoted in a longer message. %1 is the name of a field in the file, as the file spells it, which holds a negative or endless number.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre supérieur ou égal à 0</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written</source>
        <extracomment>A problem quoted in a longer message. %1 is the path of the folder the saved files go in.</extracomment>
        <translation>le dossier %1 n’est pas accessible en écriture</translation>
    </message>
    <message>
        <source>another Quorvel kept %1 locked</source>
        <extracomment>A problem quoted in a longer message: another Quorvel running at the same time did not let go of the saved files. %1 is the path of the lock file.</extracomment>
        <translation>un autre Quorvel n’a pas libéré le verrou %1</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>Quorvel cannot read your saved statistics: %1. This session&apos;s statistics are kept while Quorvel runs, and each game&apos;s end tries again to save them.</source>
        <extracomment>%1 is why the file cannot be read, such as &quot;&lt;path&gt; is a folder, not a file&quot;.</extracomment>
        <translation>Quorvel ne peut pas lire vos statistiques enregistrées&#xa0;: %1. Les statistiques de cette session sont conservées pendant que Quorvel tourne, et la fin de chaque partie tente de nouveau de les enregistrer.</translation>
    </message>
    <message>
        <source>Quorvel cannot read your saved high scores: %1. This session&apos;s high scores are kept while Quorvel runs, and each game&apos;s end tries again to save them.</source>
        <extracomment>%1 is why the file cannot be read, such as &quot;&lt;path&gt; is a folder, not a file&quot;.</extracomment>
        <translation>Quorvel ne peut pas lire vos meilleurs scores enregistrés&#xa0;: %1. Les meilleurs scores de cette session sont conservés pendant que Quorvel tourne, et la fin de chaque partie tente de nouveau de les enregistrer.</translation>
    </message>
    <message>
        <source>Your saved statistics in %1 were written by a newer version of Quorvel (file version %2; this version reads version %3). The file is left as it is. This session&apos;s statistics are kept while Quorvel runs, and are not saved.</source>
        <extracomment>%1 is the path of the file, %2 the version number the file names, %3 the version number this Quorvel reads.</extracomment>
        <translation>Vos statistiques enregistrées dans %1 ont été écrites par une version plus récente de Quorvel (fichier en version %2&#xa0;; cette version-ci lit la version %3). Le fichier est laissé tel quel. Les statistiques de cette session sont conservées pendant que Quorvel tourne, mais ne sont pas enregistrées.</translation>
    </message>
    <message>
        <source>Your saved high scores in %1 were written by a newer version of Quorvel (file version %2; this version reads version %3). The file is left as it is. This session&apos;s high scores are kept while Quorvel runs, and are not saved.</source>
        <extracomment>%1 is the path of the file, %2 the version number the file names, %3 the version number this Quorvel reads.</extracomment>
        <translation>Vos meilleurs scores enregistrés dans %1 ont été écrits par une version plus récente de Quorvel (fichier en version %2&#xa0;; cette version-ci lit la version %3). Le fichier est laissé tel quel. Les meilleurs scores de cette session sont conservés pendant que Quorvel tourne, mais ne sont pas enregistrés.</translation>
    </message>
    <message>
        <source>Your saved statistics in %1 have been written by a newer version of Quorvel (file version %2). The file is left as it is. This session&apos;s statistics are kept while Quorvel runs, and are not saved.</source>
        <extracomment>%1 is the path of the file, %2 the version number the file names.</extracomment>
        <translation>Vos statistiques enregistrées dans %1 ont été écrites par une version plus récente de Quorvel (fichier en version %2). Le fichier est laissé tel quel. Les statistiques de cette session sont conservées pendant que Quorvel tourne, mais ne sont pas enregistrées.</translation>
    </message>
    <message>
        <source>Your saved high scores in %1 have been written by a newer version of Quorvel (file version %2). The file is left as it is. This session&apos;s high scores are kept while Quorvel runs, and are not saved.</source>
        <extracomment>%1 is the path of the file, %2 the version number the file names.</extracomment>
        <translation>Vos meilleurs scores enregistrés dans %1 ont été écrits par une version plus récente de Quorvel (fichier en version %2). Le fichier est laissé tel quel. Les meilleurs scores de cette session sont conservés pendant que Quorvel tourne, mais ne sont pas enregistrés.</translation>
    </message>
    <message>
        <source>Quorvel cannot read your saved statistics in %1 (%2), and cannot move the file aside: %3. It is left as it is and not written over; this session&apos;s statistics are kept while Quorvel runs.</source>
        <extracomment>%1 is the path of the file, %2 what is wrong in it (such as &quot;the file is empty&quot;), %3 why it could not be renamed.</extracomment>
        <translation>Quorvel ne peut pas lire vos statistiques enregistrées dans %1 (%2) et ne peut pas mettre le fichier de côté&#xa0;: %3. Le fichier est laissé tel quel et n’est pas écrasé&#xa0;; les statistiques de cette session sont conservées pendant que Quorvel tourne.</translation>
    </message>
    <message>
        <source>Quorvel cannot read your saved high scores in %1 (%2), and cannot move the file aside: %3. It is left as it is and not written over; this session&apos;s high scores are kept while Quorvel runs.</source>
        <extracomment>%1 is the path of the file, %2 what is wrong in it (such as &quot;the file is empty&quot;), %3 why it could not be renamed.</extracomment>
        <translation>Quorvel ne peut pas lire vos meilleurs scores enregistrés dans %1 (%2) et ne peut pas mettre le fichier de côté&#xa0;: %3. Le fichier est laissé tel quel et n’est pas écrasé&#xa0;; les meilleurs scores de cette session sont conservés pendant que Quorvel tourne.</translation>
    </message>
    <message>
        <source>Quorvel could not read your saved statistics (%1). The file was kept as %2. The statistics of earlier sessions start afresh.</source>
        <extracomment>%1 is what is wrong in the file (such as &quot;the file is empty&quot;), %2 the path it was renamed to.</extracomment>
        <translation>Quorvel n’a pas pu lire vos statistiques enregistrées (%1). Le fichier a été conservé sous le nom %2. Les statistiques des sessions précédentes repartent de zéro.</translation>
    </message>
    <message>
        <source>Quorvel could not read your saved high scores (%1). The file was kept as %2. The high scores of earlier sessions start afresh.</source>
        <extracomment>%1 is what is wrong in the file (such as &quot;the file is empty&quot;), %2 the path it was renamed to.</extracomment>
        <translation>Quorvel n’a pas pu lire vos meilleurs scores enregistrés (%1). Le fichier a été conservé sous le nom %2. Les meilleurs scores des sessions précédentes repartent de zéro.</translation>
    </message>
    <message>
        <source>Quorvel could not read your saved statistics (%1). The file was kept as %2, and written anew with the statistics this session knew of.</source>
        <extracomment>%1 is what is wrong in the file (such as &quot;the file is empty&quot;), %2 the path it was renamed to.</extracomment>
        <translation>Quorvel n’a pas pu lire vos statistiques enregistrées (%1). Le fichier a été conservé sous le nom %2, et un nouveau fichier a été écrit avec les statistiques connues de cette session.</translation>
    </message>
    <message>
        <source>Quorvel could not read your saved high scores (%1). The file was kept as %2, and written anew with the high scores this session knew of.</source>
        <extracomment>%1 is what is wrong in the file (such as &quot;the file is empty&quot;), %2 the path it was renamed to.</extracomment>
        <translation>Quorvel n’a pas pu lire vos meilleurs scores enregistrés (%1). Le fichier a été conservé sous le nom %2, et un nouveau fichier a été écrit avec les meilleurs scores connus de cette session.</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2) and cannot be moved aside</source>
        <extracomment>A problem quoted in a longer message. %1 is the path of a saved file, %2 what is wrong in it (such as &quot;the file is empty&quot;).</extracomment>
        <translation>%1 ne peut pas être lu (%2) ni mis de côté</translation>
    </message>
    <message>
        <source>Quorvel could not save your statistics and high scores: %1. The game goes on and keeps them; the end of each game tries again to save them.</source>
        <extracomment>%1 is why they could not be saved, such as &quot;the folder &lt;path&gt; cannot be written&quot;.</extracomment>
        <translation>Quorvel n’a pas pu enregistrer vos statistiques et vos meilleurs scores&#xa0;: %1. Le jeu continue et les conserve&#xa0;; la fin de chaque partie tente de nouveau de les enregistrer.</translation>
    </message>
    <message>
        <source>Quorvel cannot read your saved review of mistakes: %1. This session&apos;s mistakes are kept while Quorvel runs, and each game&apos;s end tries again to save them.</source>
        <extracomment>%1 is why the file cannot be read, such as &quot;&lt;path&gt; is a folder, not a file&quot;.</extracomment>
        <translation>Quorvel ne peut pas lire votre revue des erreurs enregistrée : %1. Les erreurs de cette session sont conservées pendant que Quorvel tourne, et la fin de chaque partie tente de nouveau de les enregistrer.</translation>
    </message>
    <message>
        <source>Your saved review of mistakes in %1 was written by a newer version of Quorvel (file version %2; this version reads version %3). The file is left as it is. This session&apos;s mistakes are kept while Quorvel runs, and are not saved.</source>
        <extracomment>%1 is the path of the file, %2 the version number the file names, %3 the version number this Quorvel reads.</extracomment>
        <translation>Votre revue des erreurs enregistrée dans %1 a été écrite par une version plus récente de Quorvel (fichier en version %2 ; cette version-ci lit la version %3). Le fichier est laissé tel quel. Les erreurs de cette session sont conservées pendant que Quorvel tourne, mais ne sont pas enregistrées.</translation>
    </message>
    <message>
        <source>Your saved review of mistakes in %1 has been written by a newer version of Quorvel (file version %2). The file is left as it is. This session&apos;s mistakes are kept while Quorvel runs, and are not saved.</source>
        <extracomment>%1 is the path of the file, %2 the version number the file names.</extracomment>
        <translation>Votre revue des erreurs enregistrée dans %1 a depuis été écrite par une version plus récente de Quorvel (fichier en version %2). Le fichier est laissé tel quel. Les erreurs de cette session sont conservées pendant que Quorvel tourne, mais ne sont pas enregistrées.</translation>
    </message>
    <message>
        <source>Quorvel cannot read your saved review of mistakes in %1 (%2), and cannot move the file aside: %3. It is left as it is and not written over; this session&apos;s mistakes are kept while Quorvel runs.</source>
        <extracomment>%1 is the path of the file, %2 what is wrong in it (such as &quot;the file is empty&quot;), %3 why it could not be renamed.</extracomment>
        <translation>Quorvel ne peut pas lire votre revue des erreurs enregistrée dans %1 (%2) et ne peut pas mettre le fichier de côté : %3. Le fichier est laissé tel quel et n’est pas écrasé ; les erreurs de cette session sont conservées pendant que Quorvel tourne.</translation>
    </message>
    <message>
        <source>Quorvel could not read your saved review of mistakes (%1). The file was kept as %2. The mistakes of earlier sessions are no longer listed.</source>
        <extracomment>%1 is what is wrong in the file (such as &quot;the file is empty&quot;), %2 the path it was renamed to.</extracomment>
        <translation>Quorvel n’a pas pu lire votre revue des erreurs enregistrée (%1). Le fichier a été conservé sous le nom %2. Les erreurs des sessions précédentes ne sont plus listées.</translation>
    </message>
    <message>
        <source>Quorvel could not read your saved review of mistakes (%1). The file was kept as %2, and written anew with the mistakes this session knew of.</source>
        <extracomment>%1 is what is wrong in the file (such as &quot;the file is empty&quot;), %2 the path it was renamed to.</extracomment>
        <translation>Quorvel n’a pas pu lire votre revue des erreurs enregistrée (%1). Le fichier a été conservé sous le nom %2, et un nouveau fichier a été écrit avec les erreurs connues de cette session.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>&quot;%1&quot; is not true or false</source>
        <extracomment>A problem with one saved setting. %1 is the value found in the file; true and false are the values as the file spells them.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est ni true ni false</translation>
    </message>
    <message>
        <source>the value is not true or false</source>
        <extracomment>A problem with one saved setting, whose value is not text; true and false are the values as the file spells them.</extracomment>
        <translation>la valeur n’est ni true ni false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not 1, 50 or 100</source>
        <extracomment>A problem with the saved game speed. %1 is the value found in the file; 1, 50 and 100 are the speeds as the file spells them.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas 1, 50 ou 100</translation>
    </message>
    <message>
        <source>the value is not 1, 50 or 100</source>
        <extracomment>A problem with the saved game speed, whose value is not text; 1, 50 and 100 are the speeds as the file spells them.</extracomment>
        <translation>la valeur n’est pas 1, 50 ou 100</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not 101, 103, 104 or 105</source>
        <extracomment>A problem with the saved card back. %1 is the value found in the file; the numbers are the card backs as the file spells them.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas 101, 103, 104 ou 105</translation>
    </message>
    <message>
        <source>the value is not 101, 103, 104 or 105</source>
        <extracomment>A problem with the saved card back, whose value is not text; the numbers are the card backs as the file spells them.</extracomment>
        <translation>la valeur n’est pas 101, 103, 104 ou 105</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour #RRGGBB</source>
        <extracomment>A problem with the saved background colour. %1 is the value found in the file; #RRGGBB is the form of a colour in the file (hexadecimal red, green, blue).</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas une couleur #RRGGBB</translation>
    </message>
    <message>
        <source>the value is not a colour #RRGGBB</source>
        <extracomment>A problem with the saved background colour, whose value is not text; #RRGGBB is the form of a colour in the file (hexadecimal red, green, blue).</extracomment>
        <translation>la valeur n’est pas une couleur #RRGGBB</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file&apos;s path</source>
        <extracomment>A problem with the saved background picture. %1 is the value found in the file.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas le chemin d’un fichier</translation>
    </message>
    <message>
        <source>the value is not a file&apos;s path</source>
        <extracomment>A problem with the saved background picture, whose value is not text.</extracomment>
        <translation>la valeur n’est pas le chemin d’un fichier</translation>
    </message>
    <message>
        <source>Quorvel could not read all of your saved settings in %1:</source>
        <extracomment>The heading of the message; the settings that could not be read follow, one to a line. %1 is the path of the settings file.</extracomment>
        <translation>Quorvel n’a pas pu lire tous vos réglages enregistrés dans %1&#xa0;:</translation>
    </message>
    <message>
        <source>Your settings start at their defaults.</source>
        <extracomment>Said after the list of problems, when none of the saved settings could be used.</extracomment>
        <translation>Vos réglages démarrent à leurs valeurs par défaut.</translation>
    </message>
    <message>
        <source>These start at their defaults; the others are as you saved them.</source>
        <extracomment>Said of the settings listed above, which could not be read.</extracomment>
        <translation>Ceux-ci démarrent à leur valeur par défaut&#xa0;; les autres sont tels que vous les avez enregistrés.</translation>
    </message>
    <message>
        <source>The file was kept as %1.</source>
        <extracomment>%1 is the path the settings file was renamed to.</extracomment>
        <translation>Le fichier a été conservé sous le nom %1.</translation>
    </message>
    <message>
        <source>The file could not be moved aside (%1) and stays where it is.</source>
        <extracomment>%1 is the system&apos;s reason why the settings file could not be renamed.</extracomment>
        <translation>Le fichier n’a pas pu être mis de côté (%1) et reste où il est.</translation>
    </message>
    <message>
        <source>Choose Options &gt; Save configuration... to save your settings again.</source>
        <extracomment>Options and Save configuration... are the menu and its item on the table: use the words the menu shows.</extracomment>
        <translation>Choisissez Options &gt; Enregistrer la configuration... pour enregistrer de nouveau vos réglages.</translation>
    </message>
    <message>
        <source>it is a folder, not a settings file, and is left as it is</source>
        <extracomment>Why the saved settings cannot be read, in the list under the message&apos;s heading.</extracomment>
        <translation>c’est un dossier, pas un fichier de réglages, et il est laissé tel quel</translation>
    </message>
    <message>
        <source>it is not a plain file, and is left as it is</source>
        <extracomment>Why the saved settings cannot be read, in the list under the message&apos;s heading: something else than a file is there, such as a pipe or a device.</extracomment>
        <translation>ce n’est pas un fichier ordinaire, et il est laissé tel quel</translation>
    </message>
    <message>
        <source>it cannot be opened (%1)</source>
        <extracomment>Why the saved settings cannot be read, in the list under the message&apos;s heading. %1 is the system&apos;s reason.</extracomment>
        <translation>il ne peut pas être ouvert (%1)</translation>
    </message>
    <message>
        <source>it is far too large to be a settings file</source>
        <extracomment>Why the saved settings cannot be read, in the list under the message&apos;s heading.</extracomment>
        <translation>il est beaucoup trop gros pour être un fichier de réglages</translation>
    </message>
    <message>
        <source>it is garbled, not in the form Quorvel writes</source>
        <extracomment>Why the saved settings cannot be read, in the list under the message&apos;s heading.</extracomment>
        <translation>il est brouillé, pas sous la forme qu’écrit Quorvel</translation>
    </message>
    <message>
        <source>it holds none of the table&apos;s settings</source>
        <extracomment>Why the saved settings cannot be read, in the list under the message&apos;s heading.</extracomment>
        <translation>il ne contient aucun des réglages de la table</translation>
    </message>
    <message>
        <source>%1: missing</source>
        <extracomment>A line in the list of settings that could not be read: the setting is not in the file. %1 is the setting&apos;s name, such as &quot;game speed&quot;.</extracomment>
        <translation>%1&#xa0;: introuvable dans le fichier</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A line in the list of settings that could not be read. %1 is the setting&apos;s name, such as &quot;game speed&quot;; %2 what is wrong with its value, such as &quot;&quot;7&quot; is not 1, 50 or 100&quot;.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>sound</source>
        <extracomment>The name of a saved setting: the sound on or off.</extracomment>
        <translation>son</translation>
    </message>
    <message>
        <source>game speed</source>
        <extracomment>The name of a saved setting.</extracomment>
        <translation>vitesse du jeu</translation>
    </message>
    <message>
        <source>card back</source>
        <extracomment>The name of a saved setting: the picture on the back of the cards.</extracomment>
        <translation>dos des cartes</translation>
    </message>
    <message>
        <source>background colour</source>
        <extracomment>The name of a saved setting: the colour of the table.</extracomment>
        <translation>couleur de fond</translation>
    </message>
    <message>
        <source>background picture</source>
        <extracomment>The name of a saved setting: the picture on the table.</extracomment>
        <translation>image de fond</translation>
    </message>
    <message>
        <source>advice before each draw</source>
        <extracomment>The name of a saved setting: whether the best hold is shown before each draw.</extracomment>
        <translation>conseil avant chaque tirage</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <extracomment>Why the settings cannot be saved or removed, quoted in a longer message. %1 is the path of the settings file.</extracomment>
        <translation>%1 est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <extracomment>Why the settings cannot be saved, quoted in a longer message. %1 is the path of the settings file, where something else is, such as a pipe or a device.</extracomment>
        <translation>%1 n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 cannot be read and cannot be moved aside: %2</source>
        <extracomment>Why the settings cannot be saved, quoted in a longer message. %1 is the path of the settings file, %2 the system&apos;s reason why it could not be renamed.</extracomment>
        <translation>%1 ne peut être ni lu ni mis de côté&#xa0;: %2</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <extracomment>Why the settings cannot be saved, quoted in a longer message. %1 is the path of the folder the settings file goes in.</extracomment>
        <translation>le dossier %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written</source>
        <extracomment>Why the settings cannot be saved, quoted in a longer message. %1 is the path of the folder the settings file goes in.</extracomment>
        <translation>le dossier %1 n’est pas accessible en écriture</translation>
    </message>
    <message>
        <source>%1 could not be written (is the disk full?)</source>
        <extracomment>Why the settings cannot be saved, quoted in a longer message. %1 is the path of the settings file.</extracomment>
        <translation>%1 n’a pas pu être écrit (le disque est-il plein&#xa0;?)</translation>
    </message>
    <message>
        <source>%1 cannot be removed: %2</source>
        <extracomment>Why the saved settings cannot be removed, quoted in a longer message. %1 is the path of the settings file, %2 the system&apos;s reason.</extracomment>
        <translation>%1 ne peut pas être supprimé&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>StrategyChart</name>
    <message>
        <source>2 to a royal flush: a ten by the card beside it, the others with an ace or not</source>
        <translation>2 cartes d’une quinte flush royale&#xa0;: avec un 10, selon l’autre carte&#xa0;; les autres, avec ou sans as</translation>
    </message>
    <message>
        <source>3 to a straight flush: by points</source>
        <translation>3 cartes d’une quinte flush&#xa0;: selon les points</translation>
    </message>
    <message>
        <source>4 to a straight flush: outside or inside</source>
        <translation>4 cartes d’une quinte flush&#xa0;: ouverte ou fermée</translation>
    </message>
    <message>
        <source>4 to a straight: outside or inside</source>
        <translation>4 cartes d’une quinte&#xa0;: ouverte ou fermée</translation>
    </message>
    <message>
        <source>4 to a straight: by its high cards</source>
        <translation>4 cartes d’une quinte&#xa0;: selon ses cartes hautes</translation>
    </message>
    <message>
        <source>unsuited high cards: with an ace or not</source>
        <translation>cartes hautes non assorties&#xa0;: avec ou sans as</translation>
    </message>
    <message>
        <source> with no high card</source>
        <translation> sans carte haute</translation>
    </message>
    <message>
        <source> with 1 high card</source>
        <translation> avec 1 carte haute</translation>
    </message>
    <message>
        <source> with %1 high cards</source>
        <extracomment>%1 is the number of high cards, 2 or more.</extracomment>
        <translation> avec %1 cartes hautes</translation>
    </message>
    <message>
        <source>%1 to an outside straight</source>
        <extracomment>A chart line: %1 cards kept to draw to an outside straight (one a card at either end completes), an inside one, or a straight.</extracomment>
        <translation>%1 cartes d’une quinte ouverte</translation>
    </message>
    <message>
        <source>%1 to an inside straight</source>
        <translation>%1 cartes d’une quinte fermée</translation>
    </message>
    <message>
        <source>%1 to a straight</source>
        <translation>%1 cartes d’une quinte</translation>
    </message>
    <message>
        <source>%1 to an outside straight flush</source>
        <translation>%1 cartes d’une quinte flush ouverte</translation>
    </message>
    <message>
        <source>%1 to an inside straight flush</source>
        <translation>%1 cartes d’une quinte flush fermée</translation>
    </message>
    <message>
        <source>%1 to a straight flush</source>
        <translation>%1 cartes d’une quinte flush</translation>
    </message>
    <message>
        <source>discard everything</source>
        <translation>tout écarter</translation>
    </message>
    <message>
        <source>royal flush</source>
        <translation>quinte flush royale</translation>
    </message>
    <message>
        <source>straight flush</source>
        <translation>quinte flush</translation>
    </message>
    <message>
        <source>4 of a kind</source>
        <translation>carré</translation>
    </message>
    <message>
        <source>full house</source>
        <translation>full</translation>
    </message>
    <message>
        <source>flush</source>
        <translation>couleur</translation>
    </message>
    <message>
        <source>straight</source>
        <translation>quinte</translation>
    </message>
    <message>
        <source>3 of a kind</source>
        <translation>brelan</translation>
    </message>
    <message>
        <source>two pairs</source>
        <translation>deux paires</translation>
    </message>
    <message>
        <source>high pair</source>
        <translation>paire haute</translation>
    </message>
    <message>
        <source>low pair</source>
        <translation>petite paire</translation>
    </message>
    <message>
        <source>%1 suited</source>
        <extracomment>A chart line: two cards of one suit, %1 their ranks (&quot;K Q&quot;).</extracomment>
        <translation>%1 assorties</translation>
    </message>
    <message>
        <source>%1 and a high card, suited</source>
        <extracomment>A chart line: %1 a rank (&quot;T&quot;), kept with a high card of its suit.</extracomment>
        <translation>%1 et une carte haute, assorties</translation>
    </message>
    <message>
        <source>2 suited high cards with an ace</source>
        <translation>2 cartes hautes assorties avec un as</translation>
    </message>
    <message>
        <source>2 suited high cards, no ace</source>
        <translation>2 cartes hautes assorties, sans as</translation>
    </message>
    <message>
        <source>%1 to a royal flush</source>
        <extracomment>A chart line: %1 cards kept to draw to a royal flush.</extracomment>
        <translation>%1 cartes d’une quinte flush royale</translation>
    </message>
    <message>
        <source>%1 to a straight flush, no points</source>
        <extracomment>A chart line: %1 cards to a straight flush with no points (see the page).</extracomment>
        <translation>%1 cartes d’une quinte flush, sans point</translation>
    </message>
    <message>
        <source>%1 to a straight flush, %2 point</source>
        <extracomment>A chart line: %1 cards to a straight flush, %2 points (see the page).</extracomment>
        <translation>%1 cartes d’une quinte flush, %2 point</translation>
    </message>
    <message>
        <source>%1 to a straight flush, %2 points</source>
        <translation>%1 cartes d’une quinte flush, %2 points</translation>
    </message>
    <message>
        <source>%1 to a flush</source>
        <extracomment>A chart line: %1 cards kept to draw to a flush.</extracomment>
        <translation>%1 cartes d’une couleur</translation>
    </message>
    <message>
        <source>ace alone</source>
        <translation>as seul</translation>
    </message>
    <message>
        <source>J, Q or K alone</source>
        <translation>J, Q ou K seul</translation>
    </message>
    <message>
        <source>1 high card alone</source>
        <translation>1 carte haute seule</translation>
    </message>
    <message>
        <source>K Q J unsuited</source>
        <translation>K Q J non assorties</translation>
    </message>
    <message>
        <source>%1 unsuited high cards with an ace</source>
        <extracomment>A chart line: %1 high cards of different suits.</extracomment>
        <translation>%1 cartes hautes non assorties avec un as</translation>
    </message>
    <message>
        <source>%1 unsuited high cards, no ace</source>
        <translation>%1 cartes hautes non assorties, sans as</translation>
    </message>
    <message>
        <source>%1 unsuited high cards</source>
        <translation>%1 cartes hautes non assorties</translation>
    </message>
    <message>
        <source>other</source>
        <translation>autre</translation>
    </message>
</context>
<context>
    <name>StrategyChartFile</name>
    <message>
        <source>&quot;%1&quot; is missing or not a list</source>
        <extracomment>A problem found in the strategy chart&apos;s file. %1 names a list in it, as the file spells it.</extracomment>
        <translation>« %1 » manque ou n’est pas une liste</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no lines</source>
        <extracomment>A problem found in the strategy chart&apos;s file. %1 names a list of the chart&apos;s lines, as the file spells it.</extracomment>
        <translation>« %1 » ne contient aucune ligne</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds far too many lines</source>
        <extracomment>A problem found in the strategy chart&apos;s file, which holds some 30 lines a stake. %1 names a list of the chart&apos;s lines, as the file spells it.</extracomment>
        <translation>« %1 » contient beaucoup trop de lignes</translation>
    </message>
    <message>
        <source>line %1 of &quot;%2&quot; is not an object</source>
        <extracomment>A problem found in the strategy chart&apos;s file. %1 is the place of a line in the list %2, 1 for the first; an object is a group of named fields.</extracomment>
        <translation>la ligne %1 de « %2 » n’est pas un objet</translation>
    </message>
    <message>
        <source>line %1 of &quot;%2&quot;: &quot;%3&quot; is missing or out of range</source>
        <extracomment>A problem found in the strategy chart&apos;s file. %1 is the place of a line in the list %2, 1 for the first; %3 names one of the line&apos;s fields, as the file spells it.</extracomment>
        <translation>ligne %1 de « %2 » : « %3 » manque ou est hors limites</translation>
    </message>
    <message>
        <source>The strategy chart %1 is damaged: %2.</source>
        <extracomment>%1 is the file of the strategy chart, %2 what is wrong with it.</extracomment>
        <translation>Le tableau de stratégie %1 est endommagé : %2.</translation>
    </message>
    <message>
        <source>The strategy chart %1 cannot be read: %2.</source>
        <extracomment>%1 is the file of the strategy chart, %2 the system&apos;s reason.</extracomment>
        <translation>Le tableau de stratégie %1 ne peut pas être lu : %2.</translation>
    </message>
    <message>
        <source>it is far too large</source>
        <translation>il est beaucoup trop grand</translation>
    </message>
    <message>
        <source>it is not JSON (%1)</source>
        <extracomment>%1 is the reader&apos;s own account of what it could not read.</extracomment>
        <translation>ce n’est pas du JSON (%1)</translation>
    </message>
    <message>
        <source>it is not a strategy chart of this game</source>
        <translation>ce n’est pas un tableau de stratégie de ce jeu</translation>
    </message>
    <message>
        <source>it is of version %1, this game reads version %2</source>
        <extracomment>%1 is the version the file gives, %2 the one this game reads.</extracomment>
        <translation>il est en version %1, ce jeu lit la version %2</translation>
    </message>
</context>
<context>
    <name>StrategyPage</name>
    <message>
        <source>%1 %</source>
        <extracomment>A rate in per cent; %1 is the number, written as the language writes it.</extracomment>
        <translation>%1&amp;nbsp;%</translation>
    </message>
    <message>
        <source>&amp;ldquo;%1&amp;rdquo;</source>
        <extracomment>A chart line named in a sentence, between the language&apos;s quotation marks.</extracomment>
        <translation>«&amp;nbsp;%1&amp;nbsp;»</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Garder</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Deals</source>
        <translation>Donnes</translation>
    </message>
    <message>
        <source>For example</source>
        <translation>Par exemple</translation>
    </message>
    <message>
        <source>Reading the chart</source>
        <translation>Lire le tableau</translation>
    </message>
    <message>
        <source>&lt;b&gt;High cards&lt;/b&gt; are jacks, queens, kings and aces; T is the ten. A &lt;b&gt;high pair&lt;/b&gt; is a pair of jacks or better, which pays as it is; a &lt;b&gt;low pair&lt;/b&gt; is twos to tens.</source>
        <translation>Les &lt;b&gt;cartes hautes&lt;/b&gt; sont les valets (J), les dames (Q), les rois (K) et les as (A)&amp;nbsp;; T est le 10. Une &lt;b&gt;paire haute&lt;/b&gt; est une paire de valets ou mieux, qui paie telle quelle&amp;nbsp;; une &lt;b&gt;petite paire&lt;/b&gt; va des 2 aux 10.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Suited&lt;/b&gt; cards are all of one suit, &lt;b&gt;unsuited&lt;/b&gt; ones are not.</source>
        <translation>Des cartes &lt;b&gt;assorties&lt;/b&gt; sont toutes de la même couleur, des cartes &lt;b&gt;non assorties&lt;/b&gt; ne le sont pas.</translation>
    </message>
    <message>
        <source>&lt;b&gt;4 to a royal flush&lt;/b&gt;, &lt;b&gt;3 to a straight flush&lt;/b&gt; and the like: that many of the cards the hand needs, kept to draw for the rest.</source>
        <translation>&lt;b&gt;4 cartes d’une quinte flush royale&lt;/b&gt;, &lt;b&gt;3 cartes d’une quinte flush&lt;/b&gt; et ainsi de suite&amp;nbsp;: autant de cartes de la main visée, gardées pour tirer les autres.</translation>
    </message>
    <message>
        <source>An &lt;b&gt;outside&lt;/b&gt; straight is four cards in a row that a card at either end completes, such as 5 6 7 8 or T J Q K. An &lt;b&gt;inside&lt;/b&gt; straight is completed by one rank only: 5 6 8 9, A 2 3 4 or J Q K A.</source>
        <translation>Une quinte &lt;b&gt;ouverte&lt;/b&gt;, ce sont quatre cartes qui se suivent et qu’une carte à l’un ou l’autre bout complète, comme 5 6 7 8 ou T J Q K. Une quinte &lt;b&gt;fermée&lt;/b&gt; ne se complète que par une seule valeur&amp;nbsp;: 5 6 8 9, A 2 3 4 ou J Q K A.</translation>
    </message>
    <message>
        <source>The &lt;b&gt;points&lt;/b&gt; of 3 to a straight flush: one for each high card among the three, and one for each straight the three fit in. 5♥ 6♥ 7♥ fit 3 to 7, 4 to 8 and 5 to 9: 3 points. 9♠ J♠ Q♠ fit 8 to Q and 9 to K and hold two high cards: 4 points.</source>
        <translation>Les &lt;b&gt;points&lt;/b&gt; de 3 cartes d’une quinte flush&amp;nbsp;: un pour chaque carte haute parmi les trois, et un pour chaque quinte dans laquelle les trois entrent. 5♥ 6♥ 7♥ entrent dans les quintes de 3 à 7, de 4 à 8 et de 5 à 9&amp;nbsp;: 3 points. 9♠ J♠ Q♠ entrent dans celles de 8 à Q et de 9 à K et comptent deux cartes hautes&amp;nbsp;: 4 points.</translation>
    </message>
    <message>
        <source>Where a line fits your cards more than one way, keep the lowest cards: with A♠ K♥ Q♦ 7♣ 2♥, for two unsuited high cards keep K♥ Q♦.</source>
        <translation>Quand une ligne correspond à vos cartes de plusieurs façons, gardez les cartes les plus basses&amp;nbsp;: avec A♠ K♥ Q♦ 7♣ 2♥, pour deux cartes hautes non assorties, gardez K♥ Q♦.</translation>
    </message>
    <message>
        <source>At 1 to 4 coins</source>
        <translation>De 1 à 4 pièces</translation>
    </message>
    <message>
        <source>Below 5 coins the royal flush pays 250 a coin instead of 800, and a draw to it is worth less. Play the chart above with these changes:</source>
        <translation>En dessous de 5 pièces, la quinte flush royale paie 250 par pièce au lieu de 800, et tirer pour la compléter vaut moins. Jouez le tableau ci-dessus avec ces changements&amp;nbsp;:</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>never kept: go on down the chart</source>
        <translation>à ne jamais garder&amp;nbsp;: continuez plus bas dans le tableau</translation>
    </message>
    <message>
        <source>heads the chart (value %1)</source>
        <extracomment>%1 is the line&apos;s value.</extracomment>
        <translation>en tête du tableau (valeur %1)</translation>
    </message>
    <message>
        <source>comes right after %1 (value %2)</source>
        <extracomment>%1 the line it follows, quoted; %2 its value.</extracomment>
        <translation>juste après %1 (valeur %2)</translation>
    </message>
    <message>
        <source>How the chart was made</source>
        <translation>Comment le tableau a été établi</translation>
    </message>
    <message>
        <source>For each of the %1 deals, the analysis works out the exact value of all 32 ways to hold the five cards. Each hold is sorted into a line by what it is: 4 to a flush, a low pair, 2 unsuited high cards. The lines are put in the order that returns the most when every deal is played by its first fitting line: each line is moved to the place where it gains most, until no move gains. A line is split into finer ones only where the figures need it, the split that gains most first, until the chart comes within %2 percentage points of perfect play:</source>
        <translation>Pour chacune des %1 donnes, l’analyse calcule la valeur exacte des 32 façons de garder les cinq cartes. Chaque choix est classé dans une ligne selon ce qu’il est&amp;nbsp;: 4 cartes d’une couleur, une petite paire, 2 cartes hautes non assorties. Les lignes sont rangées dans l’ordre qui rapporte le plus quand chaque donne est jouée selon la première ligne qui lui correspond&amp;nbsp;: chaque ligne est déplacée à la place où elle rapporte le plus, jusqu’à ce qu’aucun déplacement ne rapporte plus rien. Une ligne n’est divisée en lignes plus fines que là où les chiffres l’exigent, la division qui rapporte le plus en premier, jusqu’à ce que le tableau soit à moins de %2 point de pourcentage du jeu parfait&amp;nbsp;:</translation>
    </message>
    <message>
        <source>Lines told apart</source>
        <translation>Lignes distinguées</translation>
    </message>
    <message>
        <source>Return of the chart</source>
        <translation>Rendement du tableau</translation>
    </message>
    <message>
        <source>and %1</source>
        <extracomment>A step of the chart&apos;s making: %1 what its lines were told apart by.</extracomment>
        <translation>et %1</translation>
    </message>
    <message>
        <source>by kind and number of cards</source>
        <translation>par type et nombre de cartes</translation>
    </message>
    <message>
        <source>Lines of one kind that stand together and lose nothing as one are shown as one. The build writes this page afresh from the analysis, so the chart always belongs to the game&apos;s own paytable.</source>
        <translation>Les lignes d’un même type qui se suivent et ne perdent rien à être réunies sont présentées en une seule. La compilation réécrit cette page à partir de l’analyse&amp;nbsp;: le tableau correspond donc toujours à la table des gains du jeu.</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Stratégie</translation>
    </message>
    <message>
        <source>Strategy chart - Quorvel Help</source>
        <extracomment>The page&apos;s title, as the help&apos;s other pages end theirs.</extracomment>
        <translation>Tableau de stratégie - Aide de Quorvel</translation>
    </message>
    <message>
        <source>Quorvel Video Poker</source>
        <translation>Vidéo poker Quorvel</translation>
    </message>
    <message>
        <source>Strategy chart</source>
        <translation>Tableau de stratégie</translation>
    </message>
    <message>
        <source>Which cards should you keep? Go down the chart from the top: the first line that fits your five cards says what to keep, and the others are discarded. The chart is worked out by the game&apos;s own exact analysis, the one that rates your holds in the &lt;a href=&quot;statistics.html#strategy&quot;&gt;statistics window&lt;/a&gt;, for this paytable at a bet of 5, where the royal flush pays 4000.</source>
        <translation>Quelles cartes garder&amp;nbsp;? Descendez le tableau depuis le haut&amp;nbsp;: la première ligne qui correspond à vos cinq cartes dit lesquelles garder, et les autres sont écartées. Le tableau est établi par l’analyse exacte du jeu lui-même, celle qui évalue vos choix dans la &lt;a href=&quot;statistics.html#strategy&quot;&gt;fenêtre des statistiques&lt;/a&gt;, pour cette table des gains à une mise de 5, où la quinte flush royale paie 4000.</translation>
    </message>
    <message>
        <source>Played on every one of the %1 possible deals, the chart returns &lt;b&gt;%2&lt;/b&gt; of what is bet. Perfect play, the best hold of every deal, returns &lt;b&gt;%3&lt;/b&gt; at 5 coins: the chart gives away %4 credits of every 100 bet. At 1 to 4 coins perfect play returns &lt;b&gt;%5&lt;/b&gt;, and the chart with the changes below &lt;b&gt;%6&lt;/b&gt;.</source>
        <translation>Joué sur chacune des %1 donnes possibles, le tableau rend &lt;b&gt;%2&lt;/b&gt; de ce qui est misé. Le jeu parfait, le meilleur choix à chaque donne, rend &lt;b&gt;%3&lt;/b&gt; à 5 pièces&amp;nbsp;: le tableau laisse échapper %4 crédit sur 100 misés. De 1 à 4 pièces, le jeu parfait rend &lt;b&gt;%5&lt;/b&gt;, et le tableau avec les changements ci-dessous &lt;b&gt;%6&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>The chart at 5 coins</source>
        <translation>Le tableau à 5 pièces</translation>
    </message>
    <message>
        <source>&lt;b&gt;Value&lt;/b&gt; is what the line&apos;s hold is worth: its exact expected return in credits for each credit bet, averaged over the deals in which the line is the first that fits. %1 gives the bet back. &lt;b&gt;Deals&lt;/b&gt; counts those deals among all %2. The value does not set a line&apos;s place: a line stands above another when, in the hands that fit both, its hold is worth more.</source>
        <translation>La &lt;b&gt;valeur&lt;/b&gt; est ce que vaut le choix de la ligne&amp;nbsp;: son rendement exact espéré, en crédits pour chaque crédit misé, en moyenne sur les donnes où la ligne est la première qui correspond. %1 rend la mise. &lt;b&gt;Donnes&lt;/b&gt; compte ces donnes parmi les %2. La valeur ne fixe pas la place d’une ligne&amp;nbsp;: une ligne se trouve au-dessus d’une autre quand, dans les mains qui correspondent aux deux, son choix vaut davantage.</translation>
    </message>
    <message>
        <source>Quorvel %1 &amp;middot; play credits only, no money involved.</source>
        <extracomment>The help pages&apos; footer; %1 is the release.</extracomment>
        <translation>Quorvel %1 &amp;middot; crédits de jeu uniquement, aucun argent en jeu.</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Royal flush</source>
        <translation>Quinte flush royale</translation>
    </message>
    <message>
        <source>Straight flush</source>
        <translation>Quinte flush</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Full house</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Quinte</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation>Brelan</translation>
    </message>
    <message>
        <source>Two pairs</source>
        <translation>Deux paires</translation>
    </message>
    <message>
        <source>Pair of jacks or better</source>
        <translation>Paire de valets ou mieux</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Crédits</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Mise</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>carreau</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>pique</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Roi</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Valet</translation>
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
        <translation>, main gagnante</translation>
    </message>
    <message>
        <source>, the win gambled away</source>
        <translation>, gain perdu au quitte ou double</translation>
    </message>
    <message>
        <source>card %1 of 5</source>
        <translation>carte %1 sur 5</translation>
    </message>
    <message>
        <source>card back</source>
        <translation>dos de carte</translation>
    </message>
    <message>
        <source>no card</source>
        <translation>aucune carte</translation>
    </message>
    <message>
        <source>gamble card</source>
        <translation>carte du quitte ou double</translation>
    </message>
    <message>
        <source>gamble card, red</source>
        <translation>carte du quitte ou double, rouge</translation>
    </message>
    <message>
        <source>gamble card, black</source>
        <translation>carte du quitte ou double, noire</translation>
    </message>
    <message>
        <source>Held</source>
        <extracomment>The yellow HELD mark over a card.</extracomment>
        <translation>Carte gardée</translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation>Image de fond</translation>
    </message>
    <message>
        <source>Bet 1 coin</source>
        <translation>Miser 1 pièce</translation>
    </message>
    <message>
        <source>Deals a hand for 1 coin</source>
        <translation>Distribue une main pour 1 pièce</translation>
    </message>
    <message>
        <source>Bet 2 coins</source>
        <translation>Miser 2 pièces</translation>
    </message>
    <message>
        <source>Deals a hand for 2 coins</source>
        <translation>Distribue une main pour 2 pièces</translation>
    </message>
    <message>
        <source>Bet 3 coins</source>
        <translation>Miser 3 pièces</translation>
    </message>
    <message>
        <source>Deals a hand for 3 coins</source>
        <translation>Distribue une main pour 3 pièces</translation>
    </message>
    <message>
        <source>Bet 4 coins</source>
        <translation>Miser 4 pièces</translation>
    </message>
    <message>
        <source>Deals a hand for 4 coins</source>
        <translation>Distribue une main pour 4 pièces</translation>
    </message>
    <message>
        <source>Bet 5 coins</source>
        <translation>Miser 5 pièces</translation>
    </message>
    <message>
        <source>Deals a hand for 5 coins</source>
        <translation>Distribue une main pour 5 pièces</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Tirer</translation>
    </message>
    <message>
        <source>Replaces the cards not held</source>
        <translation>Remplace les cartes non gardées</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Guesses that the gamble card is red</source>
        <translation>Parie que la carte cachée est rouge</translation>
    </message>
    <message>
        <source>Gamble</source>
        <translation>Quitte ou double</translation>
    </message>
    <message>
        <source>Stakes the win on red or black: a right guess doubles it</source>
        <translation>Mise le gain sur rouge ou noir&#xa0;: une bonne réponse le double</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Guesses that the gamble card is black</source>
        <translation>Parie que la carte cachée est noire</translation>
    </message>
    <message>
        <source>Take win</source>
        <translation>Encaisser le gain</translation>
    </message>
    <message>
        <source>Adds the win to the credits</source>
        <translation>Ajoute le gain aux crédits</translation>
    </message>
    <message>
        <source>%1, held</source>
        <extracomment>A card while cards are held: %1 is the card, &quot;Queen of diamonds&quot;.</extracomment>
        <translation>%1, carte gardée</translation>
    </message>
    <message>
        <source>%1, not held</source>
        <extracomment>A card while cards are held: %1 is the card, &quot;Queen of diamonds&quot;.</extracomment>
        <translation>%1, carte non gardée</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card by its rank (%1: &quot;Queen&quot;) and suit (%2: &quot;diamonds&quot;): &quot;Queen of diamonds&quot;.</extracomment>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>quorvel</name>
    <message>
        <source>The help cannot be shown: %1</source>
        <translation>L’aide ne peut pas être affichée&#xa0;: %1</translation>
    </message>
    <message>
        <source>the web engine plugin is missing.</source>
        <translation>le greffon du moteur web est absent.</translation>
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
        <translation>utilisation&#xa0;: quorvel-analyze [--bet N] [CARTE x5]
  Avec cinq cartes (p. ex. AH KH QH JH TH&#xa0;; valeurs A K Q J T 9..2 pour as,
  roi, dame, valet, 10, 9..2&#xa0;; couleurs H D S C pour cœur, carreau, pique,
  trèfle), affiche les 32 choix de cartes à garder selon leur gain espéré
  à la mise N (1..5, 5 par défaut).
  Sans cartes, affiche le rendement du jeu parfait de 1 à 4 pièces et à 5.
</translation>
    </message>
    <message>
        <source>Holds of %1 at bet %2, best first:</source>
        <extracomment>%1 the five cards (&quot;AH KH QH JH TH&quot;), %2 the bet.</extracomment>
        <translation>Choix pour %1 à la mise %2, le meilleur en premier&#xa0;:</translation>
    </message>
    <message>
        <source>hold</source>
        <translation>cartes gardées</translation>
    </message>
    <message>
        <source>credits</source>
        <translation>crédits</translation>
    </message>
    <message>
        <source>per coin</source>
        <translation>par pièce</translation>
    </message>
    <message>
        <source>exact per coin</source>
        <translation>exact/pièce</translation>
    </message>
    <message>
        <source>Perfect play over all %1 deals</source>
        <extracomment>%1 the number of deals, &quot;2,598,960&quot;.</extracomment>
        <translation>Jeu parfait sur les %1 donnes</translation>
    </message>
    <message>
        <source>final hand</source>
        <translation>main finale</translation>
    </message>
    <message>
        <source>1 to 4 coins</source>
        <translation>1 à 4 pièces</translation>
    </message>
    <message>
        <source>5 coins</source>
        <translation>5 pièces</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>rien</translation>
    </message>
    <message>
        <source>return</source>
        <translation>rendement</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A rate in per cent; %1 is the number.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>--bet needs a number from 1 to 5</source>
        <translation>--bet demande un nombre de 1 à 5</translation>
    </message>
    <message>
        <source>a hand has five cards, not %1</source>
        <extracomment>%1 is the number of cards given.</extracomment>
        <translation>une main a cinq cartes, pas %1</translation>
    </message>
    <message>
        <source>not a card: &quot;%1&quot;</source>
        <extracomment>%1 is what was given in place of a card.</extracomment>
        <translation>pas une carte&#xa0;: «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>card given twice: %1</source>
        <extracomment>%1 is the card, &quot;AH&quot;.</extracomment>
        <translation>carte donnée deux fois&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>quorvel::dialogs::Dialog</name>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Son activé</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Son coupé</translation>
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
        <translation>lente</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normale</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>rapide</translation>
    </message>
    <message>
        <source>not chosen</source>
        <translation>non choisie</translation>
    </message>
    <message>
        <source>Game speed: %1</source>
        <extracomment>The speed lamp as a screen reader names it; %1 is the speed chosen.</extracomment>
        <translation>Vitesse du jeu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Gamespeed</source>
        <translation>Vitesse</translation>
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
        <translation>La table n’a pas d’image de fond.</translation>
    </message>
    <message>
        <source>The table&apos;s background picture: %1</source>
        <translation>Image de fond de la table&#xa0;: %1</translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation>Image de fond</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom de fichier</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Preview</source>
        <extracomment>The preview box, as a screen reader names it.</extracomment>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Assign picture to background</source>
        <translation>Poser l’image sur la table</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Remove picture from background</source>
        <translation>Retirer l’image de la table</translation>
    </message>
    <message>
        <source>Back &gt;&gt;</source>
        <translation>Retour &gt;&gt;</translation>
    </message>
    <message>
        <source>Back to Quorvel</source>
        <translation>Revenir à Quorvel</translation>
    </message>
    <message>
        <source>Die Bilddatei kann nicht geladen werden.</source>
        <extracomment>The picture dialog&apos;s messages. The machine&apos;s own words are German, and English keeps them; every other language says them in its own words.</extracomment>
        <translation>Le fichier d’image ne peut pas être chargé.</translation>
    </message>
    <message>
        <source>Das Laufwerk kann nicht gelesen werden.</source>
        <translation>Le lecteur ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Der Ordner kann nicht gelesen werden.</source>
        <translation>Le dossier ne peut pas être lu.</translation>
    </message>
</context>
<context>
    <name>quorvel::dialogs::frmOptions</name>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>navy blue</source>
        <translation>bleu marine</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>rouge foncé</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Navy blue</source>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <source>Dark red</source>
        <translation>Rouge foncé</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Chosen colour: %1</source>
        <extracomment>The sample field as a screen reader names it; %1 is a colour, &quot;navy blue&quot;.</extracomment>
        <translation>Couleur choisie&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>quorvel::dialogs::frmOptions1</name>
    <message>
        <source>cover %1</source>
        <translation>dos de carte %1</translation>
    </message>
    <message>
        <source>cover %1, the one in use</source>
        <translation>dos de carte %1, celui en usage</translation>
    </message>
    <message>
        <source>Card back with a sword</source>
        <translation>Dos de carte avec une épée</translation>
    </message>
    <message>
        <source>Card back with an ornament</source>
        <translation>Dos de carte avec un ornement</translation>
    </message>
    <message>
        <source>Card back with an ornament and a solid border</source>
        <translation>Dos de carte avec un ornement et une bordure pleine</translation>
    </message>
    <message>
        <source>Card back with an ornament and a striped border</source>
        <translation>Dos de carte avec un ornement et une bordure rayée</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Dos des cartes</translation>
    </message>
</context>
<context>
    <name>quorvel::meters::HighscoreWindow</name>
    <message>
        <source>Quorvel - Highscore</source>
        <translation>Quorvel - Meilleurs scores</translation>
    </message>
    <message>
        <source>Biggest wins</source>
        <translation>Plus gros gains</translation>
    </message>
    <message>
        <source>#</source>
        <extracomment>The headings of the high-score list: the place, &quot;#&quot;.</extracomment>
        <translation>#</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Mise</translation>
    </message>
    <message>
        <source>Doublings</source>
        <translation>Doublements</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Clear...</source>
        <translation>Effacer...</translation>
    </message>
    <message>
        <source>Clear the high scores of every session</source>
        <translation>Effacer les meilleurs scores de toutes les sessions</translation>
    </message>
    <message>
        <source>Highest credit balance: %1</source>
        <translation>Crédit le plus élevé&#xa0;: %1</translation>
    </message>
    <message>
        <source>The high scores are kept while Quorvel runs, and are not saved.</source>
        <translation>Les meilleurs scores sont conservés pendant que Quorvel tourne, mais ne sont pas enregistrés.</translation>
    </message>
    <message>
        <source>Saved in %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Enregistrés dans %1</translation>
    </message>
    <message>
        <source>Clear the high scores of all sessions, and the highest credit balance?

The statistics stay as they are. What is cleared cannot be brought back.</source>
        <translation>Effacer les meilleurs scores de toutes les sessions, ainsi que le crédit le plus élevé&#xa0;?

Les statistiques restent telles qu’elles sont. Ce qui est effacé ne peut pas être récupéré.</translation>
    </message>
    <message>
        <source>the high scores</source>
        <extracomment>What could not be cleared, in &quot;Quorvel could not clear %1: ...&quot;.</extracomment>
        <translation>les meilleurs scores</translation>
    </message>
</context>
<context>
    <name>quorvel::meters::StatisticsWindow</name>
    <message>
        <source>unavailable</source>
        <translation>indisponible</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A rate in per cent; %1 is the number, written as the language writes it.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>This session</source>
        <translation>Cette session</translation>
    </message>
    <message>
        <source>All sessions</source>
        <translation>Toutes les sessions</translation>
    </message>
    <message>
        <source>Quorvel - Statistics</source>
        <translation>Quorvel - Statistiques</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Coins bet</source>
        <translation>Pièces misées</translation>
    </message>
    <message>
        <source>Coins won</source>
        <translation>Pièces gagnées</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Bilan</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Rendement</translation>
    </message>
    <message>
        <source>Biggest win</source>
        <translation>Plus gros gain</translation>
    </message>
    <message>
        <source>Gamble</source>
        <translation>Quitte ou double</translation>
    </message>
    <message>
        <source>Turns won</source>
        <translation>Tours gagnés</translation>
    </message>
    <message>
        <source>Turns lost</source>
        <translation>Tours perdus</translation>
    </message>
    <message>
        <source>Longest streak in one gamble</source>
        <translation>Plus longue série gagnante</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Stratégie</translation>
    </message>
    <message>
        <source>Holds rated</source>
        <translation>Choix évalués</translation>
    </message>
    <message>
        <source>Holds that cost value</source>
        <translation>Choix coûteux</translation>
    </message>
    <message>
        <source>Expected credits they cost</source>
        <translation>Coût espéré en crédits</translation>
    </message>
    <message>
        <source>Last hold: yours / best</source>
        <translation>Dernier choix&#xa0;: vôtre / meilleur</translation>
    </message>
    <message>
        <source>Your holds&apos; return</source>
        <translation>Rendement de vos choix</translation>
    </message>
    <message>
        <source>Holds corrected after advice</source>
        <translation>Choix corrigés après conseil</translation>
    </message>
    <message>
        <source>Holds kept against advice</source>
        <translation>Choix maintenus contre le conseil</translation>
    </message>
    <message>
        <source>Perfect play at 5 coins</source>
        <translation>Jeu parfait à 5 pièces</translation>
    </message>
    <message>
        <source>Perfect play at 1 to 4 coins</source>
        <translation>Jeu parfait de 1 à 4 pièces</translation>
    </message>
    <message>
        <source>Advise me before each draw</source>
        <translation>Me conseiller avant chaque tirage</translation>
    </message>
    <message>
        <source>From the next deal on, the line under the table&apos;s buttons names the best hold and what it is worth per coin bet, and a first DRAW with a hold worth less is held back to tell you what it costs</source>
        <translation>À partir de la prochaine donne, la ligne sous les boutons de la table nomme le meilleur choix et ce qu’il vaut par pièce misée, et un premier DRAW avec un choix qui vaut moins est retenu pour vous dire ce qu’il coûte</translation>
    </message>
    <message>
        <source>Hands: hits and expected hits</source>
        <translation>Mains&#xa0;: obtenues et attendues</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Obtenues</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Attendues</translation>
    </message>
    <message>
        <source>All hits</source>
        <extracomment>A column heading; a line break may split it.</extracomment>
        <translation>Toutes
obtenues</translation>
    </message>
    <message>
        <source>All expected</source>
        <extracomment>A column heading; a line break may split it.</extracomment>
        <translation>Toutes
attendues</translation>
    </message>
    <message>
        <source>Credit balance chart</source>
        <translation>Graphique du solde de crédits</translation>
    </message>
    <message>
        <source>Clear...</source>
        <translation>Effacer...</translation>
    </message>
    <message>
        <source>Clear the statistics of this session and of every other</source>
        <translation>Effacer les statistiques de cette session et de toutes les autres</translation>
    </message>
    <message>
        <source>The statistics of all sessions are kept while Quorvel runs, and are not saved.</source>
        <translation>Les statistiques de toutes les sessions sont conservées pendant que Quorvel tourne, mais ne sont pas enregistrées.</translation>
    </message>
    <message>
        <source>All sessions are saved in %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Toutes les sessions sont enregistrées dans %1</translation>
    </message>
    <message>
        <source>computing...</source>
        <translation>calcul en cours...</translation>
    </message>
    <message>
        <source>No game played yet.</source>
        <translation>Aucune partie jouée pour l’instant.</translation>
    </message>
    <message>
        <source>The credits after each of %1 games: from %2 to %3, lowest %4, highest %5.</source>
        <translation>Les crédits après chacune des %1 parties&#xa0;: de %2 à %3, au plus bas %4, au plus haut %5.</translation>
    </message>
    <message>
        <source>Clear the statistics of this session and of all earlier sessions?

The high scores stay as they are. What is cleared cannot be brought back.</source>
        <translation>Effacer les statistiques de cette session et de toutes les sessions précédentes&#xa0;?

Les meilleurs scores restent tels qu’ils sont. Ce qui est effacé ne peut pas être récupéré.</translation>
    </message>
    <message>
        <source>the statistics</source>
        <extracomment>What could not be cleared, in &quot;Quorvel could not clear %1: ...&quot;.</extracomment>
        <translation>les statistiques</translation>
    </message>
    <message>
        <source>The credits after %1 game: from %2 to %3, lowest %4, highest %5.</source>
        <extracomment>The credit chart in words: %1 games, from %2 to %3 credits, the lowest %4, the highest %5.</extracomment>
        <translation>Les crédits après %1 partie&#xa0;: de %2 à %3, au plus bas %4, au plus haut %5.</translation>
    </message>
</context>
<context>
    <name>quorvel::review::AnalyseWindow</name>
    <message>
        <source>Quorvel - Analyse a hand</source>
        <translation>Quorvel - Analyser une main</translation>
    </message>
    <message>
        <source>The 52 cards</source>
        <translation>Les 52 cartes</translation>
    </message>
    <message>
        <source>e.g. AH KH QH JH 9S</source>
        <extracomment>An example of a typed hand: the letters stay as they are in every language.</extracomment>
        <translation>p. ex. AH KH QH JH 9S</translation>
    </message>
    <message>
        <source>Five cards as rank and suit: ranks A K Q J T 9 to 2, suits H D S C (hearts, diamonds, spades, clubs)</source>
        <translation>Cinq cartes, chacune par sa valeur et sa couleur : valeurs A K Q J T 9 à 2, couleurs H D S C (cœur, carreau, pique, trèfle)</translation>
    </message>
    <message>
        <source>&amp;Cards:</source>
        <translation>&amp;Cartes :</translation>
    </message>
    <message>
        <source>&amp;Bet:</source>
        <translation>&amp;Mise :</translation>
    </message>
    <message>
        <source>&amp;New hand</source>
        <translation>&amp;Nouvelle main</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>A hand has five cards: let one go first.</source>
        <translation>Une main a cinq cartes : libérez-en d’abord une.</translation>
    </message>
    <message>
        <source>Not a card: “%1”. A card is a rank (A K Q J T 9 to 2) and a suit (H D S C), as in AH or 9S.</source>
        <extracomment>%1 is what was typed in place of a card.</extracomment>
        <translation>Ce n’est pas une carte : « %1 ». Une carte est une valeur (A K Q J T 9 à 2) et une couleur (H D S C), comme AH ou 9S.</translation>
    </message>
    <message>
        <source>%1 is typed twice.</source>
        <extracomment>%1 is the card, &quot;AH&quot;.</extracomment>
        <translation>%1 est saisie deux fois.</translation>
    </message>
    <message>
        <source>A hand has five cards, not %1.</source>
        <extracomment>%1 the number of cards typed, more than five.</extracomment>
        <translation>Une main a cinq cartes, pas %1.</translation>
    </message>
    <message>
        <source>No hand chosen.</source>
        <translation>Aucune main choisie.</translation>
    </message>
    <message>
        <source>Pick one more card.</source>
        <translation>Choisissez encore une carte.</translation>
    </message>
    <message>
        <source>Pick %1 more cards.</source>
        <translation>Choisissez encore %1 cartes.</translation>
    </message>
</context>
<context>
    <name>quorvel::review::HandAnalysisView</name>
    <message>
        <source>discard all</source>
        <extracomment>A hold that keeps no card: all five are drawn anew.</extracomment>
        <translation>tout jeter</translation>
    </message>
    <message>
        <source>The 32 holds, best first</source>
        <translation>Les 32 choix de cartes gardées, le meilleur en premier</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Garder</translation>
    </message>
    <message>
        <source>Exact per coin</source>
        <extracomment>A column heading: the exact value as a fraction.</extracomment>
        <translation>Exact par pièce</translation>
    </message>
    <message>
        <source>Per coin</source>
        <translation>Par pièce</translation>
    </message>
    <message>
        <source>Credits at the bet</source>
        <extracomment>A column heading: expected credits at the bet played.</extracomment>
        <translation>Crédits à cette mise</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>No hand chosen.</source>
        <translation>Aucune main choisie.</translation>
    </message>
    <message>
        <source>%1 at bet %2</source>
        <extracomment>%1 the five cards (&quot;A♥ K♥ Q♥ J♥ 9♠&quot;), %2 the bet.</extracomment>
        <translation>%1 à la mise %2</translation>
    </message>
    <message>
        <source>the exact values are unavailable</source>
        <extracomment>After the hand&apos;s name: the exact values are still being worked out.</extracomment>
        <translation>les valeurs exactes ne sont pas disponibles</translation>
    </message>
    <message>
        <source>computing...</source>
        <translation>calcul en cours...</translation>
    </message>
    <message>
        <source>best</source>
        <extracomment>A note beside the best of the 32 holds.</extracomment>
        <translation>meilleur</translation>
    </message>
    <message>
        <source>yours</source>
        <extracomment>A note beside the hold the player drew with.</extracomment>
        <translation>le vôtre</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A cell of a table as a screen reader says it: its column&apos;s heading, then its text (&quot;Per coin: 0.4706&quot;).</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Best hold</source>
        <translation>Meilleur choix</translation>
    </message>
    <message>
        <source>Your hold</source>
        <translation>Votre choix</translation>
    </message>
    <message>
        <source>%1 (%2): the strategy chart cannot be shown: %3</source>
        <extracomment>%1 &quot;Best hold&quot; or &quot;Your hold&quot;, %2 its cards, %3 why the chart cannot be read.</extracomment>
        <translation>%1 (%2) : le tableau de stratégie ne peut pas être affiché : %3</translation>
    </message>
    <message>
        <source>at 5 coins</source>
        <extracomment>The chart&apos;s stake: &quot;at 5 coins&quot; or &quot;at 1 to 4 coins&quot;.</extracomment>
        <translation>à 5 pièces</translation>
    </message>
    <message>
        <source>at 1 to 4 coins</source>
        <translation>à 1 à 4 pièces</translation>
    </message>
    <message>
        <source>%1 (%2): no line of the strategy chart %3 keeps this hold.</source>
        <extracomment>%1 &quot;Best hold&quot; or &quot;Your hold&quot;, %2 its cards, %3 &quot;at 5 coins&quot; or &quot;at 1 to 4 coins&quot;.</extracomment>
        <translation>%1 (%2) : aucune ligne du tableau de stratégie %3 ne garde ces cartes.</translation>
    </message>
    <message>
        <source>%1 (%2): line %3 of %4 of the strategy chart %5, “%6”, value %7.</source>
        <extracomment>%1 &quot;Best hold&quot; or &quot;Your hold&quot;, %2 its cards, %3 the line&apos;s place in the chart, %4 the number of lines, %5 &quot;at 5 coins&quot; or &quot;at 1 to 4 coins&quot;, %6 the line as the chart names it, %7 its value per coin.</extracomment>
        <translation>%1 (%2) : ligne %3 sur %4 du tableau de stratégie %5, « %6 », valeur %7.</translation>
    </message>
</context>
<context>
    <name>quorvel::review::ReviewWindow</name>
    <message>
        <source>Quorvel - Review of mistakes</source>
        <translation>Quorvel - Revue des erreurs</translation>
    </message>
    <message>
        <source>All sessions</source>
        <translation>Toutes les sessions</translation>
    </message>
    <message>
        <source>This session</source>
        <translation>Cette session</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Afficher :</translation>
    </message>
    <message>
        <source>Newest first</source>
        <translation>Les plus récentes d’abord</translation>
    </message>
    <message>
        <source>Dearest first</source>
        <translation>Les plus coûteuses d’abord</translation>
    </message>
    <message>
        <source>&amp;Order:</source>
        <translation>&amp;Ordre :</translation>
    </message>
    <message>
        <source>Holds that cost value</source>
        <translation>Choix qui ont coûté de la valeur</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quand</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Mise</translation>
    </message>
    <message>
        <source>Dealt</source>
        <translation>Distribuées</translation>
    </message>
    <message>
        <source>Your hold</source>
        <translation>Votre choix</translation>
    </message>
    <message>
        <source>Best hold</source>
        <translation>Meilleur choix</translation>
    </message>
    <message>
        <source>Cost</source>
        <extracomment>A column heading: expected credits the hold gave away.</extracomment>
        <translation>Coût</translation>
    </message>
    <message>
        <source>&amp;Analyse this hand</source>
        <translation>&amp;Analyser cette main</translation>
    </message>
    <message>
        <source>Open the chosen hand in the analyser (Enter in the list)</source>
        <translation>Ouvrir la main choisie dans l’analyse (Entrée dans la liste)</translation>
    </message>
    <message>
        <source>Clear...</source>
        <translation>Effacer...</translation>
    </message>
    <message>
        <source>Clear the review of this session and of every other</source>
        <translation>Effacer la revue de cette session et de toutes les autres</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 credits</source>
        <extracomment>The cost of a hold as a screen reader says it: %1 credits.</extracomment>
        <translation>%1 crédits</translation>
    </message>
    <message>
        <source>No hold that cost value.</source>
        <translation>Aucun choix n’a coûté de valeur.</translation>
    </message>
    <message>
        <source>1 hold that cost value, %1 credits.</source>
        <extracomment>%1 the credits the one hold listed cost.</extracomment>
        <translation>1 choix qui a coûté de la valeur : %1 crédits.</translation>
    </message>
    <message>
        <source>%1 holds that cost value, %2 credits in all.</source>
        <extracomment>%1 the number of holds listed (2 or more), %2 the credits they cost in all.</extracomment>
        <translation>%1 choix qui ont coûté de la valeur : %2 crédits en tout.</translation>
    </message>
    <message>
        <source>Holds that cost value are listed here as you play, with and without the advice.</source>
        <translation>Les choix qui coûtent de la valeur s’inscrivent ici pendant que vous jouez, avec ou sans conseil.</translation>
    </message>
    <message>
        <source>They are saved in %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Ils sont enregistrés dans %1</translation>
    </message>
    <message>
        <source>Choose a hold in the list.</source>
        <translation>Choisissez un choix dans la liste.</translation>
    </message>
    <message>
        <source>Clear the review of mistakes of this session and of all earlier sessions?

The statistics and high scores stay as they are. What is cleared cannot be brought back.</source>
        <translation>Effacer la revue des erreurs de cette session et de toutes les sessions précédentes ?

Les statistiques et les meilleurs scores restent tels quels. Ce qui est effacé ne peut pas être récupéré.</translation>
    </message>
    <message>
        <source>the review of mistakes</source>
        <extracomment>What could not be cleared, in &quot;Quorvel could not clear %1: ...&quot;.</extracomment>
        <translation>la revue des erreurs</translation>
    </message>
    <message>
        <source>Warned</source>
        <extracomment>A column heading: whether the advice before the draw had warned of this hold.</extracomment>
        <translation>Averti</translation>
    </message>
    <message>
        <source>yes</source>
        <extracomment>Under &quot;Warned&quot;: the advice had warned of the hold.</extracomment>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
</context>
<context>
    <name>quorvel::shell::frmBrowser</name>
    <message>
        <source>&amp;Adress:</source>
        <translation>&amp;Adresse&#xa0;:</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Vorwärts</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Quorvel - Helpbrowser</source>
        <translation>Quorvel - Aide</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Chargement...</translation>
    </message>
</context>
<context>
    <name>quorvel::shell::frmSplash</name>
    <message>
        <source>Video poker for play credits. START opens the table, HELP opens the help.</source>
        <translation>Vidéo poker avec des crédits de jeu. JOUER ouvre la table, AIDE ouvre l’aide.</translation>
    </message>
    <message>
        <source>Made by the Quorvel team</source>
        <translation>Créé par l’équipe Quorvel</translation>
    </message>
    <message>
        <source>Opens the table to play</source>
        <translation>Ouvre la table pour jouer</translation>
    </message>
    <message>
        <source>Opens the help, with the table behind it</source>
        <translation>Ouvre l’aide, avec la table derrière</translation>
    </message>
    <message>
        <source>The logo: the word QUORVEL in raised silver letters on black</source>
        <translation>Le logo&#xa0;: le mot QUORVEL en lettres argentées en relief sur fond noir</translation>
    </message>
    <message>
        <source>Version %1 - English</source>
        <extracomment>The start screen&apos;s version line; it names the language the program speaks, in that language: &quot;Version 1.55 - Deutsch&quot;.</extracomment>
        <translation>Version %1 - Français</translation>
    </message>
    <message>
        <source>Only playable with screenresoulution: 1024x786</source>
        <extracomment>The design&apos;s note, spelling slips and all; a translation may set them right.</extracomment>
        <translation>Jouable uniquement en résolution 1024x768</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>AIDE</translation>
    </message>
    <message>
        <source>START</source>
        <translation>JOUER</translation>
    </message>
</context>
<context>
    <name>quorvel::shell::frmSplash1</name>
    <message>
        <source>Made by the Quorvel team</source>
        <translation>Créé par l’équipe Quorvel</translation>
    </message>
    <message>
        <source>Made with C++20, Qt 6 and CMake</source>
        <translation>Réalisé avec C++20, Qt 6 et CMake</translation>
    </message>
    <message>
        <source>Info Box</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>The logo: the word QUORVEL in raised silver letters on black</source>
        <translation>Le logo&#xa0;: le mot QUORVEL en lettres argentées en relief sur fond noir</translation>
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
        <translation>Crédits %1.</translation>
    </message>
    <message>
        <source>Dealt: %1.</source>
        <translation>Main distribuée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Already made: %1, worth %2.</source>
        <translation>Main déjà faite&#xa0;: %1, qui vaut %2.</translation>
    </message>
    <message>
        <source>Advice: hold nothing and draw five, worth %1 a coin.</source>
        <translation>Conseil&#xa0;: ne rien garder et tirer cinq cartes. Valeur&#xa0;: %1 par pièce.</translation>
    </message>
    <message>
        <source>Advice: hold %1, worth %2 a coin.</source>
        <translation>Conseil&#xa0;: garder %1. Valeur&#xa0;: %2 par pièce.</translation>
    </message>
    <message>
        <source>%1, held</source>
        <translation>%1, carte gardée</translation>
    </message>
    <message>
        <source>%1, not held</source>
        <translation>%1, carte non gardée</translation>
    </message>
    <message>
        <source>less than %1</source>
        <translation>moins de %1</translation>
    </message>
    <message>
        <source>DRAW held back: your hold is worth %1 a coin, %2 less than the best. DRAW again to draw with it.</source>
        <translation>Tirage retenu&#xa0;: votre choix vaut %1 par pièce, %2 de moins que le meilleur. Appuyez de nouveau sur Tirer pour tirer avec ce choix.</translation>
    </message>
    <message>
        <source>Drawn: %1.</source>
        <translation>Main tirée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1, win %2.</source>
        <translation>%1, gain %2.</translation>
    </message>
    <message>
        <source>No win, game over.</source>
        <translation>Pas de gain, partie terminée.</translation>
    </message>
    <message>
        <source>Gamble for %1: red or black?</source>
        <translation>Quitte ou double pour %1&#xa0;: rouge ou noir&#xa0;?</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noire</translation>
    </message>
    <message>
        <source>Gamble card: %1, %2, wrong. The win is lost, game over.</source>
        <translation>Carte retournée&#xa0;: %1, %2, mauvaise réponse. Le gain est perdu, partie terminée.</translation>
    </message>
    <message>
        <source>Gamble card: %1, %2, right.</source>
        <translation>Carte retournée&#xa0;: %1, %2, bonne réponse.</translation>
    </message>
    <message>
        <source>Win %1, turns left: %2.</source>
        <translation>Gain %1, tours restants&#xa0;: %2.</translation>
    </message>
    <message>
        <source>You win %1.</source>
        <translation>Vous gagnez %1.</translation>
    </message>
</context>
<context>
    <name>quorvel::table::Form1</name>
    <message>
        <source>An unknown fault.</source>
        <translation>Une erreur inconnue.</translation>
    </message>
    <message>
        <source>Your bet of %1 has been given back.</source>
        <translation>Votre mise de %1 vous a été rendue.</translation>
    </message>
    <message>
        <source>Nothing has been given back: no bet of this game was left open.</source>
        <translation>Rien n’a été rendu&#xa0;: aucune mise de cette partie n’était encore en jeu.</translation>
    </message>
    <message>
        <source>The game ran into a fault and could not go on:
%1

%2 Press a coin button to play again.</source>
        <translation>La partie a rencontré une erreur et n’a pas pu continuer&#xa0;:
%1

%2 Appuyez sur un bouton de mise pour rejouer.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Quit Game</source>
        <translation>&amp;Quitter le jeu</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistiques</translation>
    </message>
    <message>
        <source>Show &amp;Highscore</source>
        <translation>Afficher les &amp;meilleurs scores</translation>
    </message>
    <message>
        <source>Show &amp;Statistics</source>
        <translation>Afficher les &amp;statistiques</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Background &amp;picture...</source>
        <translation>&amp;Image de fond...</translation>
    </message>
    <message>
        <source>&amp;Background color...</source>
        <translation>&amp;Couleur de fond...</translation>
    </message>
    <message>
        <source>&amp;Sound...</source>
        <translation>&amp;Son...</translation>
    </message>
    <message>
        <source>&amp;Cover...</source>
        <translation>&amp;Dos des cartes...</translation>
    </message>
    <message>
        <source>&amp;Gamespeed...</source>
        <translation>&amp;Vitesse du jeu...</translation>
    </message>
    <message>
        <source>Save c&amp;onfiguration...</source>
        <translation>&amp;Enregistrer la configuration...</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Infos</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>bleu marine</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>rouge foncé</translation>
    </message>
    <message>
        <source>slow (1)</source>
        <translation>lente (1)</translation>
    </message>
    <message>
        <source>normal (50)</source>
        <translation>normale (50)</translation>
    </message>
    <message>
        <source>fast (100)</source>
        <translation>rapide (100)</translation>
    </message>
    <message>
        <source>on</source>
        <translation>activé</translation>
    </message>
    <message>
        <source>off</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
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
        <translation>Enregistrer ces réglages pour le prochain lancement de Quorvel&#xa0;?

Son&#xa0;: %1
Vitesse du jeu&#xa0;: %2
Dos des cartes&#xa0;: %3
Couleur de fond&#xa0;: %4
Image de fond&#xa0;: %5
Conseil avant chaque tirage&#xa0;: %6

Ils sont enregistrés dans %7. Rétablir les valeurs par défaut supprime ce fichier et remet la table comme au tout premier lancement.</translation>
    </message>
    <message>
        <source>&amp;Restore defaults</source>
        <translation>&amp;Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Quorvel could not change the saved settings: %1.</source>
        <translation>Quorvel n’a pas pu modifier les réglages enregistrés&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Review &amp;mistakes...</source>
        <translation>Revoir les &amp;erreurs...</translation>
    </message>
    <message>
        <source>&amp;Analyse a hand...</source>
        <extracomment>&quot;Show &amp;Highscore&quot; above takes H: the A marks this entry.</extracomment>
        <translation>&amp;Analyser une main...</translation>
    </message>
</context>
</TS>
