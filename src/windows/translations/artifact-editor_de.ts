<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ArchiveCopyActions</name>
    <message>
        <source>The system has no trash to move it to. Do you want to remove its loose file for good? This cannot be undone.</source>
        <translation>Das System hat keinen Papierkorb, in den sie verschoben werden kann. Möchten Sie ihre lose Datei endgültig entfernen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Not available: this is the archive&apos;s own artifact; a loose file that overrides it is made by its first save.</source>
        <translation>Nicht verfügbar: Dies ist das Artefakt des Archivs selbst; eine lose Datei, die es ersetzt, entsteht beim ersten Speichern.</translation>
    </message>
    <message>
        <source>Not available: a loose file adds this artifact, and no archive has a copy of it to compare with or revert to.</source>
        <translation>Nicht verfügbar: Eine lose Datei fügt dieses Artefakt hinzu, und kein Archiv hat eine Kopie davon zum Vergleichen oder Zurücksetzen.</translation>
    </message>
    <message>
        <source>No Loose File</source>
        <translation>Keine lose Datei</translation>
    </message>
    <message>
        <source>The install no longer lists the loose file of %1.</source>
        <translation>Die Installation führt die lose Datei von %1 nicht mehr.</translation>
    </message>
    <message>
        <source>%1 was removed or replaced since the artifact was opened.</source>
        <translation>%1 wurde entfernt oder ersetzt, seit das Artefakt geöffnet wurde.</translation>
    </message>
    <message>
        <source>No Archive Copy</source>
        <translation>Keine Archivkopie</translation>
    </message>
    <message>
        <source>%1 has no archive copy.</source>
        <translation>%1 hat keine Archivkopie.</translation>
    </message>
    <message>
        <source>No artifact of the archive has its TagId, so the loose file %1 adds an artifact rather than overriding one.</source>
        <translation>Kein Artefakt des Archivs hat seine TagId; die lose Datei %1 fügt also ein Artefakt hinzu, statt eines zu ersetzen.</translation>
    </message>
    <message>
        <source>Cannot Compare</source>
        <translation>Vergleich nicht möglich</translation>
    </message>
    <message>
        <source>%1 cannot be compared with its archive copy.</source>
        <translation>%1 kann nicht mit seiner Archivkopie verglichen werden.</translation>
    </message>
    <message>
        <source>Cannot Revert</source>
        <translation>Zurücksetzen nicht möglich</translation>
    </message>
    <message>
        <source>%1 cannot be reverted.</source>
        <translation>%1 kann nicht zurückgesetzt werden.</translation>
    </message>
    <message>
        <source>%1 has no archive copy to revert to.</source>
        <translation>%1 hat keine Archivkopie, auf die es zurückgesetzt werden könnte.</translation>
    </message>
    <message>
        <source>No artifact of the archive has its TagId; the loose file is the only copy.</source>
        <translation>Kein Artefakt des Archivs hat seine TagId; die lose Datei ist die einzige Kopie.</translation>
    </message>
    <message>
        <source> Your unsaved changes in this window are lost as well.</source>
        <translation> Ihre ungespeicherten Änderungen in diesem Fenster gehen ebenfalls verloren.</translation>
    </message>
    <message>
        <source>Revert to Archive Copy</source>
        <translation>Auf Archivkopie zurücksetzen</translation>
    </message>
    <message>
        <source>Do you want to revert %1 to its archive copy?</source>
        <translation>Möchten Sie %1 auf seine Archivkopie zurücksetzen?</translation>
    </message>
    <message>
        <source>No Trash</source>
        <translation>Kein Papierkorb</translation>
    </message>
    <message>
        <source>%1 cannot be moved to the trash.</source>
        <translation>%1 kann nicht in den Papierkorb verschoben werden.</translation>
    </message>
    <message>
        <source>%1 was not reverted.</source>
        <translation>%1 wurde nicht zurückgesetzt.</translation>
    </message>
    <message>
        <source>Not Reverted</source>
        <translation>Nicht zurückgesetzt</translation>
    </message>
    <message>
        <source>Changed on Disk</source>
        <translation>Auf der Festplatte geändert</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened.</source>
        <translation>%1 wurde von einem anderen Programm geändert, seit es geöffnet wurde.</translation>
    </message>
    <message>
        <source>Do you want to revert it all the same? The other program&apos;s changes go to the trash with the file.</source>
        <translation>Möchten Sie es trotzdem zurücksetzen? Die Änderungen des anderen Programms wandern mit der Datei in den Papierkorb.</translation>
    </message>
    <message>
        <source>Moves %1 to the trash; the loose file %2, which has the same TagId, takes its place.</source>
        <translation>Verschiebt %1 in den Papierkorb; die lose Datei %2, die dieselbe TagId hat, tritt an ihre Stelle.</translation>
    </message>
    <message>
        <source>Moves %1 to the trash; the archive copy of the artifact shows again.</source>
        <translation>Verschiebt %1 in den Papierkorb; die Archivkopie des Artefakts ist wieder zu sehen.</translation>
    </message>
    <message>
        <source>%1; nothing was removed.</source>
        <translation>%1; es wurde nichts entfernt.</translation>
    </message>
</context>
<context>
    <name>ArtifactDuplication</name>
    <message>
        <source>Not Created</source>
        <translation>Nicht angelegt</translation>
    </message>
    <message>
        <source>The new artifact was not made from %1.</source>
        <translation>Das neue Artefakt wurde nicht aus %1 angelegt.</translation>
    </message>
    <message>
        <source>The new artifact %1</source>
        <translation>Das neue Artefakt %1</translation>
    </message>
    <message>
        <source>the artifact is no longer in the install</source>
        <translation>das Artefakt ist nicht mehr in der Installation</translation>
    </message>
    <message>
        <source>The new artifact is made from %1 as it is saved. Your changes are lost if you don&apos;t save them.</source>
        <translation>Das neue Artefakt wird aus %1 angelegt, wie es gespeichert ist. Ihre Änderungen gehen verloren, wenn Sie sie nicht speichern.</translation>
    </message>
</context>
<context>
    <name>ArtifactList</name>
    <message>
        <source>Artifacts</source>
        <translation>Artefakte</translation>
    </message>
    <message>
        <source>Filter artifacts</source>
        <translation>Artefakte filtern</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Open &amp;Artifact</source>
        <translation>Artefakt ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open the selected artifact in the editor window</source>
        <translation>Das ausgewählte Artefakt im Editorfenster öffnen</translation>
    </message>
    <message>
        <source>&amp;Duplicate as New Artifact...</source>
        <translation>Als neues Artefakt &amp;duplizieren...</translation>
    </message>
    <message>
        <source>Make a new artifact with the selected one&apos;s values, under a name and a TagId of its own</source>
        <translation>Ein neues Artefakt mit den Werten des ausgewählten anlegen, unter eigenem Namen und eigener TagId</translation>
    </message>
    <message>
        <source>Install &amp;Problems...</source>
        <translation>Installations&amp;probleme...</translation>
    </message>
    <message>
        <source>Every file that the catalogue skipped or found damaged, and why</source>
        <translation>Jede Datei, die der Katalog übersprungen oder beschädigt vorgefunden hat, und warum</translation>
    </message>
    <message>
        <source>&amp;Open Install Folder...</source>
        <translation>Installationsordner &amp;öffnen...</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Filter Artifacts</source>
        <translation>Artefakte &amp;filtern</translation>
    </message>
</context>
<context>
    <name>Artifacts</name>
    <message>
        <source>Artifact</source>
        <translation>Artefakt</translation>
    </message>
    <message>
        <source>Changed on disk</source>
        <translation>Auf der Festplatte geändert</translation>
    </message>
    <message>
        <source>This artifact changed on disk.</source>
        <translation>Dieses Artefakt wurde auf der Festplatte geändert.</translation>
    </message>
    <message>
        <source>Re&amp;load</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>Drop your changes and show the artifact as it is on disk now</source>
        <translation>Ihre Änderungen verwerfen und das Artefakt so zeigen, wie es jetzt auf der Festplatte steht</translation>
    </message>
    <message>
        <source>&amp;Keep My Edits</source>
        <translation>&amp;Weiter bearbeiten</translation>
    </message>
    <message>
        <source>Go on with your changes; saving them asks what to do with the other program&apos;s</source>
        <translation>Mit Ihren Änderungen weitermachen; beim Speichern wird gefragt, was mit denen des anderen Programms geschehen soll</translation>
    </message>
    <message>
        <source>Show Chan&amp;ges</source>
        <translation>Änderungen zei&amp;gen</translation>
    </message>
    <message>
        <source>List the fields that the other program changed</source>
        <translation>Die Felder auflisten, die das andere Programm geändert hat</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>References</source>
        <translation>Verweise</translation>
    </message>
    <message>
        <source>&amp;Collection:</source>
        <translation>&amp;Sammlung:</translation>
    </message>
    <message>
        <source>Type any part of a name to find it</source>
        <translation>Einen beliebigen Teil eines Namens tippen, um ihn zu finden</translation>
    </message>
    <message>
        <source>Monster &amp;restriction:</source>
        <translation>Monster-&amp;Einschränkung:</translation>
    </message>
    <message>
        <source>Monster &amp;override:</source>
        <translation>Monster-Ersat&amp;z:</translation>
    </message>
    <message>
        <source>Special a&amp;bility:</source>
        <translation>Besondere &amp;Fähigkeit:</translation>
    </message>
    <message>
        <source>&amp;Inventory sequence:</source>
        <translation>Inventar-&amp;Reihenfolge:</translation>
    </message>
    <message>
        <source>Inventory sequence</source>
        <translation>Inventar-Reihenfolge</translation>
    </message>
    <message>
        <source>&amp;Projectile:</source>
        <translation>&amp;Projektil:</translation>
    </message>
    <message>
        <source>Charges</source>
        <translation>Ladungen</translation>
    </message>
    <message>
        <source>Initial c&amp;harges:</source>
        <translation>Anfangs&amp;ladungen:</translation>
    </message>
    <message>
        <source>The first charge of the range the artifact starts with</source>
        <translation>Die erste Ladung des Bereichs, mit dem das Artefakt beginnt</translation>
    </message>
    <message>
        <source>&amp;to</source>
        <translation>b&amp;is</translation>
    </message>
    <message>
        <source>The last charge of the range the artifact starts with</source>
        <translation>Die letzte Ladung des Bereichs, mit dem das Artefakt beginnt</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Zeitgeber</translation>
    </message>
    <message>
        <source>&amp;Vanishes after</source>
        <translation>&amp;Verschwindet nach</translation>
    </message>
    <message>
        <source>The time after which the artifact vanishes</source>
        <translation>Die Zeit, nach der das Artefakt verschwindet</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Owner and Monster</source>
        <translation>Besitzer und Monster</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventar</translation>
    </message>
    <message>
        <source>Edit Bonus Effect &amp;Modifiers...</source>
        <translation>Bonus-Effekt-&amp;Modifikatoren bearbeiten...</translation>
    </message>
    <message>
        <source>Edit Override &amp;Attack...</source>
        <translation>Ersatz-Angriff bearbei&amp;ten...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Speic&amp;hern</translation>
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
        <source>Vie&amp;w</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>Bytes that Save would write</source>
        <translation>Bytes, die Speichern schreiben würde</translation>
    </message>
    <message>
        <source>Field of the selected byte</source>
        <translation>Feld des ausgewählten Bytes</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Show &amp;Differences from Archive</source>
        <translation>&amp;Unterschiede zum Archiv zeigen</translation>
    </message>
    <message>
        <source>The fields in which this loose file differs from the archive copy that it overrides</source>
        <translation>Die Felder, in denen diese lose Datei von der Archivkopie abweicht, die sie ersetzt</translation>
    </message>
    <message>
        <source>Revert to Archive Cop&amp;y...</source>
        <translation>Auf Archiv&amp;kopie zurücksetzen...</translation>
    </message>
    <message>
        <source>Removes this loose file, so that the archive copy shows again</source>
        <translation>Entfernt diese lose Datei, sodass wieder die Archivkopie gilt</translation>
    </message>
    <message>
        <source>&amp;Bytes</source>
        <translation>B&amp;ytes</translation>
    </message>
    <message>
        <source>The 232 bytes that Save would write now, with the field that each belongs to</source>
        <translation>Die 232 Bytes, die Speichern jetzt schreiben würde, mit dem Feld, zu dem jedes gehört</translation>
    </message>
    <message>
        <source>Artifact fields</source>
        <translation>Felder des Artefakts</translation>
    </message>
    <message>
        <source>Monster attacks don&apos;t &amp;use charges</source>
        <translation>M&amp;onsterangriffe verbrauchen keine Ladungen</translation>
    </message>
    <message>
        <source>Uses original death pro&amp;jectile</source>
        <translation>Verwendet das ursprüngliche Todespro&amp;jektil</translation>
    </message>
    <message>
        <source>Ca&amp;nnot be holstered</source>
        <translation>Kann ni&amp;cht weggesteckt werden</translation>
    </message>
    <message>
        <source>&amp;Go to Field...</source>
        <translation>&amp;Gehe zu Feld...</translation>
    </message>
    <message>
        <source>Gives the focus to a field that you name by any part of its label</source>
        <translation>Setzt den Fokus auf ein Feld, das Sie mit einem beliebigen Teil seiner Beschriftung nennen</translation>
    </message>
</context>
<context>
    <name>CatalogueStatus</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weiteres</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>. %n problem(s) reading the install: %1</source>
        <extracomment>After the count of artifacts in the status bar: &quot;32 artifacts. 3 problems reading the install: ...&quot;</extracomment>
        <translation>
            <numerusform>. %n Problem beim Lesen der Installation: %1</numerusform>
            <numerusform>. %n Probleme beim Lesen der Installation: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n artifact(s)</source>
        <extracomment>The status bar while the filter shows some of the artifacts: &quot;3 of 32 artifacts&quot;.</extracomment>
        <translation>
            <numerusform>%1 von %n Artefakt</numerusform>
            <numerusform>%1 von %n Artefakten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n artifact(s)</source>
        <translation>
            <numerusform>%n Artefakt</numerusform>
            <numerusform>%n Artefakte</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;p&gt;The install in %1 lists no artifacts.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Installation in %1 enthält keine Artefakte.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;There is no install in %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;An install folder holds the folder &quot;tags&quot; with the game&apos;s archives, or the folder &quot;local&quot; with the folder &quot;artifacts&quot;.&lt;/p&gt;&lt;p&gt;Open one with &lt;b&gt;File &amp;gt; Open Install Folder...&lt;/b&gt; (Ctrl+O), or start the editor with it:&lt;/p&gt;&lt;p&gt;&lt;tt&gt;artifact-editor DIR&lt;/tt&gt;&lt;br&gt;&lt;tt&gt;artifact-editor --demo&lt;/tt&gt; (a demo install)&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;In %1 ist keine Installation&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Ein Installationsordner enthält den Ordner &quot;tags&quot; mit den Archiven des Spiels oder den Ordner &quot;local&quot; mit dem Ordner &quot;artifacts&quot;.&lt;/p&gt;&lt;p&gt;Öffnen Sie einen mit &lt;b&gt;Datei &amp;gt; Installationsordner öffnen...&lt;/b&gt; (Strg+O), oder starten Sie den Editor damit:&lt;/p&gt;&lt;p&gt;&lt;tt&gt;artifact-editor DIR&lt;/tt&gt;&lt;br&gt;&lt;tt&gt;artifact-editor --demo&lt;/tt&gt; (eine Demo-Installation)&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>Query: %1 of %n artifact(s)</source>
        <extracomment>The status bar while a query of the filter shows some of the artifacts: &quot;Query: 3 of 32 artifacts&quot;.</extracomment>
        <translation>
            <numerusform>Abfrage: %1 von %n Artefakt</numerusform>
            <numerusform>Abfrage: %1 von %n Artefakten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No filter: %n artifact(s)</source>
        <extracomment>The status bar while the filter&apos;s query has an error and the list shows every artifact.</extracomment>
        <translation>
            <numerusform>Kein Filter: %n Artefakt</numerusform>
            <numerusform>Kein Filter: %n Artefakte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last good filter: %1 of %n artifact(s)</source>
        <extracomment>The status bar while the filter&apos;s query has an error: the rows shown are those of the text that the filter held before.</extracomment>
        <translation>
            <numerusform>Letzter gültiger Filter: %1 von %n Artefakt</numerusform>
            <numerusform>Letzter gültiger Filter: %1 von %n Artefakten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last good query: %1 of %n artifact(s)</source>
        <extracomment>The status bar while the filter&apos;s query has an error: the rows shown are those of the last query that could be used.</extracomment>
        <translation>
            <numerusform>Letzte gültige Abfrage: %1 von %n Artefakt</numerusform>
            <numerusform>Letzte gültige Abfrage: %1 von %n Artefakten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClearButton</name>
    <message>
        <source>Clear filter</source>
        <translation>Filter leeren</translation>
    </message>
    <message>
        <source>Clear the filter (Escape)</source>
        <translation>Leert den Filter (Escape)</translation>
    </message>
</context>
<context>
    <name>DiskChangeText</name>
    <message>
        <source>It changed bytes that no field of this window shows.</source>
        <translation>Es hat Bytes geändert, die kein Feld dieses Fensters zeigt.</translation>
    </message>
    <message>
        <source>It changed:
%1</source>
        <translation>Es hat geändert:
%1</translation>
    </message>
    <message>
        <source>Apply My Changes writes the fields that you changed onto the file as it is now; where the other program changed a field that you changed as well, your value wins. Overwrite writes this whole window over it. Reload drops your changes and shows the file as it is now.</source>
        <translation>Meine Änderungen anwenden schreibt die Felder, die Sie geändert haben, in die Datei, wie sie jetzt ist; wo das andere Programm ein Feld geändert hat, das auch Sie geändert haben, gilt Ihr Wert. Überschreiben schreibt dieses ganze Fenster darüber. Neu laden verwirft Ihre Änderungen und zeigt die Datei, wie sie jetzt ist.</translation>
    </message>
    <message>
        <source>Apply My Changes writes the fields that you changed onto the file as it is now; where the other program changed a field that you changed as well, your value wins. Overwrite writes this whole window over it, which undoes the other program&apos;s change of %1. Reload drops your changes and shows the file as it is now.</source>
        <translation>Meine Änderungen anwenden schreibt die Felder, die Sie geändert haben, in die Datei, wie sie jetzt ist; wo das andere Programm ein Feld geändert hat, das auch Sie geändert haben, gilt Ihr Wert. Überschreiben schreibt dieses ganze Fenster darüber und macht damit die Änderung des anderen Programms an %1 rückgängig. Neu laden verwirft Ihre Änderungen und zeigt die Datei, wie sie jetzt ist.</translation>
    </message>
    <message>
        <source>Changed on Disk</source>
        <translation>Auf der Festplatte geändert</translation>
    </message>
    <message>
        <source>Another program changed %1 since you opened it.</source>
        <translation>Ein anderes Programm hat %1 geändert, seit Sie es geöffnet haben.</translation>
    </message>
    <message>
        <source>&amp;Apply My Changes</source>
        <translation>Meine Änderungen &amp;anwenden</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>Über&amp;schreiben</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>File Gone</source>
        <translation>Datei verschwunden</translation>
    </message>
    <message>
        <source>%1 cannot be saved to its file.</source>
        <translation>%1 kann nicht in seine Datei gespeichert werden.</translation>
    </message>
    <message>
        <source>.

Save as New File keeps this window&apos;s artifact in a new file in local/artifacts. Reload drops your changes and shows the artifact as the install lists it now.</source>
        <translation>.

Als neue Datei speichern legt das Artefakt dieses Fensters in einer neuen Datei in local/artifacts ab. Neu laden verwirft Ihre Änderungen und zeigt das Artefakt, wie die Installation es jetzt führt.</translation>
    </message>
    <message>
        <source>&amp;Save as New File</source>
        <translation>Als neue &amp;Datei speichern</translation>
    </message>
    <message>
        <source>%1 was changed by another program since the artifact was loaded</source>
        <translation>%1 wurde von einem anderen Programm geändert, seit das Artefakt geladen wurde</translation>
    </message>
    <message>
        <source>%1 holds another artifact now (TagId %2)</source>
        <translation>%1 enthält jetzt ein anderes Artefakt (TagId %2)</translation>
    </message>
    <message>
        <source>%1 is gone since the artifact was loaded</source>
        <translation>%1 ist nicht mehr da, seit das Artefakt geladen wurde</translation>
    </message>
    <message>
        <source>%1 is gone since the artifact was loaded: %2</source>
        <translation>%1 ist nicht mehr da, seit das Artefakt geladen wurde: %2</translation>
    </message>
</context>
<context>
    <name>EditorConflictText</name>
    <message>
        <source>Save Failed</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1 was not saved: its file changed and cannot be read now.</source>
        <translation>%1 wurde nicht gespeichert: seine Datei hat sich geändert und kann jetzt nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>EffectModifiers</name>
    <message>
        <source>Bonus Effect Modifiers</source>
        <translation>Bonus-Effekt-Modifikatoren</translation>
    </message>
    <message>
        <source>Damage-Type Modifiers</source>
        <translation>Modifikatoren nach Schadensart</translation>
    </message>
    <message>
        <source>&amp;Slashing:</source>
        <translation>&amp;Hieb:</translation>
    </message>
    <message>
        <source>&amp;Kinetic:</source>
        <translation>&amp;Kinetisch:</translation>
    </message>
    <message>
        <source>&amp;Explosive:</source>
        <translation>&amp;Explosiv:</translation>
    </message>
    <message>
        <source>E&amp;lectrical:</source>
        <translation>E&amp;lektrisch:</translation>
    </message>
    <message>
        <source>&amp;Fire:</source>
        <translation>&amp;Feuer:</translation>
    </message>
    <message>
        <source>&amp;Paralysis:</source>
        <translation>Läh&amp;mung:</translation>
    </message>
    <message>
        <source>S&amp;tone:</source>
        <translation>&amp;Stein:</translation>
    </message>
    <message>
        <source>&amp;Gas:</source>
        <translation>&amp;Gas:</translation>
    </message>
    <message>
        <source>&amp;Confusion:</source>
        <translation>&amp;Verwirrung:</translation>
    </message>
    <message>
        <source>Each modifier is a number from 0 to 256.</source>
        <translation>Jeder Modifikator ist eine Zahl von 0 bis 256.</translation>
    </message>
    <message>
        <source>Modifiers</source>
        <translation>Modifikatoren</translation>
    </message>
</context>
<context>
    <name>EntryDisplay</name>
    <message>
        <source>the loose file %1</source>
        <translation>die lose Datei %1</translation>
    </message>
    <message>
        <source>the archive &quot;%1&quot;</source>
        <translation>das Archiv &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>GuardedActionText</name>
    <message>
        <source>There was not enough memory.</source>
        <translation>Es war nicht genug Speicher frei.</translation>
    </message>
    <message>
        <source>Something Went Wrong</source>
        <translation>Etwas ist schiefgegangen</translation>
    </message>
    <message>
        <source>Could not %1. Nothing was written, and your changes are still in the window.</source>
        <extracomment>%1 is what the action was doing, as &quot;reload the artifact&quot;.</extracomment>
        <translation>Folgendes ist nicht gelungen: %1. Nichts wurde geschrieben, und Ihre Änderungen sind noch im Fenster.</translation>
    </message>
</context>
<context>
    <name>InstallLockPrompt</name>
    <message>
        <source>Cannot Lock the Install</source>
        <translation>Installation kann nicht gesperrt werden</translation>
    </message>
    <message>
        <source>%1 cannot be written now.</source>
        <translation>%1 kann jetzt nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Install Busy</source>
        <translation>Installation belegt</translation>
    </message>
    <message>
        <source>Another program is saving to this install.</source>
        <translation>Ein anderes Programm speichert gerade in diese Installation.</translation>
    </message>
    <message>
        <source>It held the install&apos;s lock for the whole wait of %1 seconds. Try again when it is done, or cancel; your changes stay in the window.</source>
        <translation>Es hielt die Sperre der Installation während der ganzen Wartezeit von %1 Sekunden. Versuchen Sie es erneut, wenn es fertig ist, oder brechen Sie ab; Ihre Änderungen bleiben im Fenster.</translation>
    </message>
</context>
<context>
    <name>ListQuery</name>
    <message>
        <source>Column %1: %2</source>
        <extracomment>Under the list&apos;s filter: what is wrong with the query and where.</extracomment>
        <translation>Spalte %1: %2</translation>
    </message>
    <message>
        <source>%1 holds the nine effect modifiers: type %2 to ask for one of them</source>
        <extracomment>Under the filter, for a text that is the name of the effect modifiers&apos; block; %2 is a query.</extracomment>
        <translation>%1 enthält die neun Effekt-Modifikatoren: geben Sie %2 ein, um nach einem davon zu fragen</translation>
    </message>
    <message>
        <source>%1 is a field: type %2 to ask for it</source>
        <extracomment>Under the filter, for a text that is a field&apos;s name alone, which the filter takes as a part of a name; %1 is the field and %2 a query that asks for it, both as the user types them.</extracomment>
        <translation>%1 ist ein Feld: geben Sie %2 ein, um danach zu fragen</translation>
    </message>
</context>
<context>
    <name>ProblemText</name>
    <message>
        <source>artifact</source>
        <translation>Artefakt</translation>
    </message>
    <message>
        <source>collection</source>
        <translation>Sammlung</translation>
    </message>
    <message>
        <source>monster</source>
        <translation>Monster</translation>
    </message>
    <message>
        <source>projectile</source>
        <translation>Projektil</translation>
    </message>
    <message>
        <source>string list</source>
        <translation>Textliste</translation>
    </message>
    <message>
        <source>Artifacts</source>
        <translation>Artefakte</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>Sammlungen</translation>
    </message>
    <message>
        <source>Monsters</source>
        <translation>Monster</translation>
    </message>
    <message>
        <source>Projectiles</source>
        <translation>Projektile</translation>
    </message>
    <message>
        <source>String Lists</source>
        <translation>Textlisten</translation>
    </message>
    <message>
        <source>missing: the catalogue lists none of the tags that it holds</source>
        <translation>fehlt: Der Katalog führt keinen der Tags, die es enthält</translation>
    </message>
    <message>
        <source>left behind by a save that did not finish; the next save removes it once it is a minute old</source>
        <translation>von einem Speichern zurückgelassen, das nicht zu Ende kam; das nächste Speichern entfernt es, sobald es eine Minute alt ist</translation>
    </message>
    <message>
        <source>never used: the later loose file %1 has the same TagId %2</source>
        <translation>nie verwendet: Die spätere lose Datei %1 hat dieselbe TagId %2</translation>
    </message>
    <message>
        <source>cannot be loaded: %1</source>
        <translation>kann nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>%1 refers to %2, which no %3 of the catalogue has</source>
        <extracomment>&quot;Projectile refers to gone, which no projectile of the catalogue has&quot;</extracomment>
        <translation>%1 verweist auf %2, das kein(e) %3 des Katalogs hat</translation>
    </message>
    <message numerus="yes">
        <source>the archive has %n artifact(s) with the TagId %1; a loose file can only override the first</source>
        <translation>
            <numerusform>das Archiv hat %n Artefakt mit der TagId %1; eine lose Datei kann nur das erste ersetzen</numerusform>
            <numerusform>das Archiv hat %n Artefakte mit der TagId %1; eine lose Datei kann nur das erste ersetzen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UserPrompts</name>
    <message>
        <source>Save Current Query</source>
        <translation>Aktuelle Abfrage speichern</translation>
    </message>
    <message>
        <source>A name for the query %1:</source>
        <translation>Ein Name für die Abfrage %1:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
</context>
<context>
    <name>ae::AppController</name>
    <message>
        <source>&amp;Tags</source>
        <translation>&amp;Tags</translation>
    </message>
    <message>
        <source>The tags of each kind, and the artifacts that use them</source>
        <translation>Die Tags jeder Art und die Artefakte, die sie verwenden</translation>
    </message>
    <message>
        <source>Saved &amp;Queries</source>
        <translation>Gespeicherte &amp;Abfragen</translation>
    </message>
    <message>
        <source>open the artifact</source>
        <extracomment>What failed, in &quot;Could not %1.&quot;: said as &quot;das Artefakt öffnen&quot;.</extracomment>
        <translation>das Artefakt öffnen</translation>
    </message>
    <message>
        <source>make the new artifact</source>
        <translation>das neue Artefakt anlegen</translation>
    </message>
    <message>
        <source>open the install</source>
        <translation>die Installation öffnen</translation>
    </message>
    <message>
        <source>read the install again</source>
        <translation>die Installation neu einlesen</translation>
    </message>
    <message>
        <source>&amp;Columns</source>
        <translation>&amp;Spalten</translation>
    </message>
</context>
<context>
    <name>ae::ArchiveDifferencesDialog</name>
    <message>
        <source>Differences from Archive</source>
        <translation>Unterschiede zum Archiv</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Archive copy</source>
        <translation>Archivkopie</translation>
    </message>
    <message>
        <source>Loose file</source>
        <translation>Lose Datei</translation>
    </message>
    <message>
        <source>Differences from Archive: %1</source>
        <translation>Unterschiede zum Archiv: %1</translation>
    </message>
    <message>
        <source>The loose file %1 holds the same values as the archive copy.</source>
        <translation>Die lose Datei %1 enthält dieselben Werte wie die Archivkopie.</translation>
    </message>
    <message>
        <source>The name differs.</source>
        <translation>Der Name weicht ab.</translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s) of the definition that no control shows differ.</source>
        <translation>
            <numerusform>%n Byte der Definition, das kein Bedienelement zeigt, weicht ab.</numerusform>
            <numerusform>%n Bytes der Definition, die kein Bedienelement zeigt, weichen ab.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s) of the tag header besides the name differ.</source>
        <translation>
            <numerusform>%n Byte des Tag-Kopfs außer dem Namen weicht ab.</numerusform>
            <numerusform>%n Bytes des Tag-Kopfs außer dem Namen weichen ab.</numerusform>
        </translation>
    </message>
    <message>
        <source>How the loose file %1, as saved, differs from the archive copy that it overrides:</source>
        <translation>Wie die lose Datei %1, so wie gespeichert, von der Archivkopie abweicht, die sie ersetzt:</translation>
    </message>
    <message>
        <source>Differing fields</source>
        <translation>Abweichende Felder</translation>
    </message>
</context>
<context>
    <name>ae::ArtiController</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>save the artifact</source>
        <translation>das Artefakt speichern</translation>
    </message>
    <message>
        <source>close the window</source>
        <translation>das Fenster schließen</translation>
    </message>
    <message>
        <source>compare the artifact with its archive copy</source>
        <translation>das Artefakt mit seiner Archivkopie vergleichen</translation>
    </message>
    <message>
        <source>revert the artifact</source>
        <translation>das Artefakt zurücksetzen</translation>
    </message>
    <message>
        <source>open the effect modifiers</source>
        <translation>die Effekt-Modifikatoren öffnen</translation>
    </message>
    <message>
        <source>Not available: the editor does not edit override attacks; the artifact&apos;s bytes for them are kept as they are.</source>
        <translation>Nicht verfügbar: Der Editor bearbeitet keine Ersatz-Angriffe; die Bytes des Artefakts dafür bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>Cannot Open Artifact</source>
        <translation>Artefakt kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The artifact %1 cannot be opened.</source>
        <translation>Das Artefakt %1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>Herkunft: %1</translation>
    </message>
    <message>
        <source>Effect Modifiers Not Applied</source>
        <translation>Effekt-Modifikatoren nicht übernommen</translation>
    </message>
    <message>
        <source>The effect modifiers panel of %1 holds values that OK has not taken.</source>
        <translation>Das Fenster der Effekt-Modifikatoren von %1 enthält Werte, die OK noch nicht übernommen hat.</translation>
    </message>
    <message>
        <source>Apply Panel Values takes them into the artifact, as OK does. Discard closes the panel without them.</source>
        <translation>Werte übernehmen überträgt sie in das Artefakt, wie OK es tut. Verwerfen schließt das Fenster ohne sie.</translation>
    </message>
    <message>
        <source>&amp;Apply Panel Values</source>
        <translation>Werte &amp;übernehmen</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>Nicht gespeichert</translation>
    </message>
    <message>
        <source>%1 cannot be saved with these values:</source>
        <translation>%1 kann mit diesen Werten nicht gespeichert werden:</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1 was not saved. Your changes are still in the window.</source>
        <translation>%1 wurde nicht gespeichert. Ihre Änderungen sind noch im Fenster.</translation>
    </message>
    <message>
        <source>Reloading drops them with your other changes.</source>
        <translation>Neu laden verwirft sie mit Ihren anderen Änderungen.</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>Do you want to save the changes to %1?</source>
        <translation>Möchten Sie die Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Your changes are lost if you don&apos;t save them.</source>
        <translation>Ihre Änderungen gehen verloren, wenn Sie sie nicht speichern.</translation>
    </message>
    <message>
        <source>go to a field</source>
        <translation>zu einem Feld gehen</translation>
    </message>
</context>
<context>
    <name>ae::ArtifactDocument</name>
    <message>
        <source>Tick %1</source>
        <translation>%1 ankreuzen</translation>
    </message>
    <message>
        <source>Untick %1</source>
        <translation>%1 abwählen</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 bearbeiten</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>%1 ändern</translation>
    </message>
</context>
<context>
    <name>ae::ArtifactListModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>TagId</source>
        <translation>TagId</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Problem: %1</source>
        <extracomment>What a screen reader says of the list&apos;s problem mark, with the problem.</extracomment>
        <translation>Problem: %1</translation>
    </message>
    <message>
        <source>Marks an artifact with a problem; View &gt; Install Problems lists them all</source>
        <translation>Markiert ein Artefakt mit einem Problem; Ansicht &gt; Installationsprobleme listet alle auf</translation>
    </message>
    <message>
        <source>Bold: an artifact of the archive. Regular: a loose file in local/artifacts, which overrides an archive artifact or adds one.</source>
        <translation>Fett: ein Artefakt des Archivs. Normal: eine lose Datei in local/artifacts, die ein Artefakt des Archivs ersetzt oder eines hinzufügt.</translation>
    </message>
    <message>
        <source>TagId %1, bytes %2</source>
        <translation>TagId %1, Bytes %2</translation>
    </message>
    <message>
        <source>TagId %1, from %2
%3</source>
        <extracomment>%2 is where the artifact comes from: &quot;the loose file PATH&quot; or &quot;the archive &quot;NAME&quot;&quot;.</extracomment>
        <translation>TagId %1, Herkunft: %2
%3</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>Herkunft: %1</translation>
    </message>
    <message>
        <source>archive: from the archive; override: a loose file in place of an archive artifact; added: a loose file that adds an artifact</source>
        <extracomment>The words before each colon are the column&apos;s values, which queries use as they stand.</extracomment>
        <translation>archive: aus dem Archiv; override: eine lose Datei anstelle eines Artefakts des Archivs; added: eine lose Datei, die ein Artefakt hinzufügt</translation>
    </message>
    <message>
        <source>The catalogue&apos;s order, as artifact-tool&apos;s #ROW counts; sort by it to have that order back</source>
        <translation>Die Reihenfolge des Katalogs, wie sie #ROW von artifact-tool zählt; danach sortieren stellt diese Reihenfolge wieder her</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>%1, as artifact-tool show prints it (View &gt; Columns)</source>
        <extracomment>A field column&apos;s header; %1 is the field&apos;s name as queries and artifact-tool write it.</extracomment>
        <translation>%1, wie artifact-tool show es ausgibt (Ansicht &gt; Spalten)</translation>
    </message>
</context>
<context>
    <name>ae::BytesModel</name>
    <message>
        <source>tag header, not interpreted</source>
        <translation>Tag-Kopf, nicht ausgewertet</translation>
    </message>
    <message>
        <source>definition, not interpreted</source>
        <translation>Definition, nicht ausgewertet</translation>
    </message>
    <message>
        <source>
The field&apos;s text would be refused by Save; the byte shows as it was loaded.</source>
        <translation>
Speichern würde den Text des Feldes ablehnen; das Byte steht, wie es geladen wurde.</translation>
    </message>
    <message>
        <source>
Changed from %1 as loaded.</source>
        <translation>
Geändert von %1 beim Laden.</translation>
    </message>
    <message>
        <source> Save writes it so even without an edit: %1.</source>
        <translation> Speichern schreibt es auch ohne Bearbeitung so: %1.</translation>
    </message>
    <message>
        <source>
The archive copy has %1 here.</source>
        <translation>
Die Archivkopie hat hier %1.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Byte %1 (%2): %3</source>
        <translation>Byte %1 (%2): %3</translation>
    </message>
</context>
<context>
    <name>ae::BytesView</name>
    <message>
        <source>%1: bytes %2 to %3 (%4 to %5)</source>
        <translation>%1: Bytes %2 bis %3 (%4 bis %5)</translation>
    </message>
    <message>
        <source>%1: byte %2 (%3)</source>
        <translation>%1: Byte %2 (%3)</translation>
    </message>
</context>
<context>
    <name>ae::CatalogueProblem</name>
    <message>
        <source>skipped (shorter than the %1 bytes of a tag header: %2 bytes)</source>
        <translation>übersprungen (kürzer als die %1 Bytes eines Tag-Kopfs: %2 Bytes)</translation>
    </message>
    <message>
        <source>skipped (%1)</source>
        <translation>übersprungen (%1)</translation>
    </message>
    <message>
        <source>cannot be examined: %1</source>
        <translation>kann nicht untersucht werden: %1</translation>
    </message>
    <message>
        <source>a file, not a folder</source>
        <translation>eine Datei, kein Ordner</translation>
    </message>
    <message>
        <source>cannot be listed: %1</source>
        <translation>kann nicht aufgelistet werden: %1</translation>
    </message>
    <message>
        <source>ends before the %1 header table at byte %2: it holds none of its %3 blocks</source>
        <translation>endet vor der Kopftabelle (%1) bei Byte %2: sie enthält keinen ihrer %3 Blöcke</translation>
    </message>
    <message>
        <source>ends inside the %1 header table: it holds %2 of its %3 blocks</source>
        <translation>endet innerhalb der Kopftabelle (%1): sie enthält %2 ihrer %3 Blöcke</translation>
    </message>
</context>
<context>
    <name>ae::EffectModifiers</name>
    <message>
        <source>not a number from 0 to 256</source>
        <translation>keine Zahl von 0 bis 256</translation>
    </message>
    <message>
        <source>stored as %1</source>
        <translation>gespeichert als %1</translation>
    </message>
    <message>
        <source>hand the effect modifiers back</source>
        <translation>die Effekt-Modifikatoren zurückgeben</translation>
    </message>
    <message>
        <source>Bonus Effect Modifiers: %1</source>
        <translation>Bonus-Effekt-Modifikatoren: %1</translation>
    </message>
    <message>
        <source>Not a Modifier</source>
        <translation>Kein Modifikator</translation>
    </message>
    <message>
        <source>Each modifier must be a number from 0 to 256.</source>
        <translation>Jeder Modifikator muss eine Zahl von 0 bis 256 sein.</translation>
    </message>
    <message>
        <source>with a point: %1</source>
        <translation>mit Punkt: %1</translation>
    </message>
</context>
<context>
    <name>ae::Error</name>
    <message>
        <source>Could not move %1 to the trash: the system has no trash, and the file, moved to %2 instead, cannot go back: %3</source>
        <translation>%1 konnte nicht in den Papierkorb verschoben werden: Das System hat keinen Papierkorb, und die Datei, die stattdessen nach %2 verschoben wurde, kann nicht zurück: %3</translation>
    </message>
    <message>
        <source>row %1 is not a loose file that overrides an archive artifact</source>
        <translation>Zeile %1 ist keine lose Datei, die ein Artefakt des Archivs ersetzt</translation>
    </message>
    <message>
        <source>row %1 is not a loose file; only loose artifacts can be reverted</source>
        <translation>Zeile %1 ist keine lose Datei; nur lose Artefakte können zurückgesetzt werden</translation>
    </message>
    <message>
        <source>row %1 is the archive %2, which is never removed</source>
        <translation>Zeile %1 ist das Archiv %2, das nie entfernt wird</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Could not remove %1: %2</source>
        <translation>%1 konnte nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>Could not remove %1</source>
        <translation>Entfernen nicht möglich: %1</translation>
    </message>
    <message>
        <source>the artifact data holds %1 bytes, fewer than the %2 that it must hold</source>
        <translation>die Daten des Artefakts umfassen %1 Bytes, weniger als die %2, die sie umfassen müssen</translation>
    </message>
    <message>
        <source>%1: the tag header at offset %2 %3</source>
        <translation>%1: der Tag-Kopf bei Offset %2 %3</translation>
    </message>
    <message>
        <source>%1: the tag header at offset %2 needs %3 bytes, but the file holds only %4 there</source>
        <translation>%1: der Tag-Kopf bei Offset %2 braucht %3 Bytes, aber die Datei enthält dort nur %4</translation>
    </message>
    <message>
        <source>%1: the artifact definition at offset %2 %3</source>
        <translation>%1: die Definition des Artefakts bei Offset %2 %3</translation>
    </message>
    <message>
        <source>%1: the artifact definition at offset %2 needs %3 bytes, but the file holds only %4 there</source>
        <translation>%1: die Definition des Artefakts bei Offset %2 braucht %3 Bytes, aber die Datei enthält dort nur %4</translation>
    </message>
    <message>
        <source>%1: the artifact table gives this artifact %2 bytes of data, fewer than the %3 of an artifact definition</source>
        <translation>%1: die Artefakttabelle gibt diesem Artefakt %2 Bytes Daten, weniger als die %3 einer Artefaktdefinition</translation>
    </message>
    <message>
        <source>row %1 (%2)</source>
        <translation>Zeile %1 (%2)</translation>
    </message>
    <message>
        <source>Could not save %1: %2 has the same TagId %3, and a loose file always takes the place of the first row with its TagId, so saving this one would change %2 instead</source>
        <translation>%1 kann nicht gespeichert werden: %2 hat dieselbe TagId %3, und eine lose Datei tritt immer an die Stelle der ersten Zeile mit ihrer TagId; diese zu speichern würde also stattdessen %2 ändern</translation>
    </message>
    <message>
        <source>%1, stands there now</source>
        <translation>%1, steht jetzt dort</translation>
    </message>
    <message>
        <source>Could not lock the install: %1: %2</source>
        <translation>Die Installation kann nicht gesperrt werden: %1: %2</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>keine solche Datei</translation>
    </message>
    <message>
        <source>too short for a tag header</source>
        <translation>zu kurz für einen Tag-Kopf</translation>
    </message>
    <message>
        <source>the %1 #%2 %3 %4</source>
        <translation>%1 #%2 %3 %4</translation>
    </message>
    <message>
        <source>the name must have 1 to %1 characters, not %2</source>
        <translation>der Name muss 1 bis %1 Zeichen haben, nicht %2</translation>
    </message>
    <message>
        <source>the name must not hold a NUL character</source>
        <translation>der Name darf kein NUL-Zeichen enthalten</translation>
    </message>
    <message>
        <source>a name whose first four bytes are FF reads as no name</source>
        <translation>ein Name, dessen erste vier Bytes FF sind, gilt als kein Name</translation>
    </message>
    <message>
        <source>the TagId &quot;%1&quot; is malformed: a TagId has four characters, not %2</source>
        <translation>die TagId &quot;%1&quot; ist ungültig: Eine TagId hat vier Zeichen, nicht %2</translation>
    </message>
    <message>
        <source>the TagId &quot;%1&quot; is malformed: four 00 or four FF bytes name no tag</source>
        <translation>die TagId &quot;%1&quot; ist ungültig: Vier 00- oder vier FF-Bytes benennen kein Tag</translation>
    </message>
    <message>
        <source>the TagId &quot;%1&quot; is taken by %2</source>
        <translation>die TagId &quot;%1&quot; ist bereits vergeben: %2</translation>
    </message>
    <message>
        <source>every TagId of letters and digits is taken; give one with --tag-id</source>
        <translation>jede TagId aus Buchstaben und Ziffern ist vergeben; geben Sie selbst eine an</translation>
    </message>
    <message>
        <source>Could not save: the TagId %1 is taken by a loose file; nothing was written</source>
        <translation>Speichern nicht möglich: Die TagId %1 ist durch eine lose Datei vergeben; nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>Could not save: the TagId %1 is taken by %2; nothing was written</source>
        <translation>Speichern nicht möglich: Die TagId %1 ist durch %2 vergeben; nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>Could not write to %1: %2</source>
        <translation>In %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Could not make the folder %1: %2</source>
        <translation>Der Ordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>it is a link to something that does not exist</source>
        <translation>es ist ein Link auf etwas, das nicht existiert</translation>
    </message>
    <message>
        <source>it is a file, not a folder</source>
        <translation>es ist eine Datei, kein Ordner</translation>
    </message>
    <message>
        <source>a link that leads nowhere stands there now</source>
        <translation>dort steht jetzt ein Link, der ins Leere führt</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Schreiben nicht möglich: %1</translation>
    </message>
    <message>
        <source>Could not save: %1</source>
        <translation>Speichern nicht möglich: %1</translation>
    </message>
    <message>
        <source>Could not look through %1: %2</source>
        <translation>%1 kann nicht durchsucht werden: %2</translation>
    </message>
    <message>
        <source>Could not save: %1 cannot be examined (%2), so it cannot be told whether it holds this artifact</source>
        <translation>Speichern nicht möglich: %1 kann nicht untersucht werden (%2), daher lässt sich nicht sagen, ob die Datei dieses Artefakt enthält</translation>
    </message>
    <message>
        <source>Could not find a free file name for %1 in %2</source>
        <translation>Für %1 ist in %2 kein freier Dateiname zu finden</translation>
    </message>
    <message>
        <source>Could not save: %1 %2, so it cannot be told whether it holds this artifact; make it readable, or move it out of the folder, and save again</source>
        <translation>Speichern nicht möglich: %1 %2, daher lässt sich nicht sagen, ob die Datei dieses Artefakt enthält; machen Sie sie lesbar oder verschieben Sie sie aus dem Ordner, und speichern Sie erneut</translation>
    </message>
    <message>
        <source>it is the archive %1, which is never written</source>
        <translation>es ist das Archiv %1, das nie geschrieben wird</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>a named pipe, not a file</source>
        <translation>eine benannte Pipe, keine Datei</translation>
    </message>
    <message>
        <source>a socket, not a file</source>
        <translation>ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>a device, not a file</source>
        <translation>ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>a link stands there, where the lock file belongs</source>
        <translation>dort, wo die Sperrdatei hingehört, steht ein Link</translation>
    </message>
    <message>
        <source>something that is not a file stands there</source>
        <translation>dort steht etwas, das keine Datei ist</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>cannot be examined: %1</source>
        <translation>kann nicht untersucht werden: %1</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>a link to something that does not exist</source>
        <translation>ein Link auf etwas, das nicht existiert</translation>
    </message>
    <message>
        <source>Windows refuses to replace it while another program holds it open; close it there and save again</source>
        <translation>Windows verweigert das Ersetzen, solange ein anderes Programm die Datei geöffnet hält; schließen Sie sie dort und speichern Sie erneut</translation>
    </message>
    <message>
        <source>Windows refuses to replace it: it is read-only, or another program holds it open</source>
        <translation>Windows verweigert das Ersetzen: Die Datei ist schreibgeschützt, oder ein anderes Programm hält sie geöffnet</translation>
    </message>
    <message>
        <source>cannot make a temporary file in %1</source>
        <translation>in %1 kann keine temporäre Datei angelegt werden</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2: %3</source>
        <translation>%1 kann nicht geschrieben werden: %2: %3</translation>
    </message>
    <message>
        <source>cannot open the old file to keep its bytes past %1</source>
        <translation>die alte Datei kann nicht geöffnet werden, um ihre Bytes nach %1 zu behalten</translation>
    </message>
    <message>
        <source>cannot keep the old file&apos;s bytes past %1</source>
        <translation>die Bytes der alten Datei nach %1 können nicht behalten werden</translation>
    </message>
    <message>
        <source>cannot examine the old file</source>
        <translation>die alte Datei kann nicht untersucht werden</translation>
    </message>
    <message>
        <source>cannot give the new file the old one&apos;s permissions</source>
        <translation>die neue Datei kann nicht die Berechtigungen der alten erhalten</translation>
    </message>
    <message>
        <source>cannot write the new contents</source>
        <translation>der neue Inhalt kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>cannot flush the new contents to disk</source>
        <translation>der neue Inhalt kann nicht auf die Festplatte übertragen werden</translation>
    </message>
    <message>
        <source>cannot close the new file</source>
        <translation>die neue Datei kann nicht geschlossen werden</translation>
    </message>
    <message>
        <source>cannot put the new file in place</source>
        <translation>die neue Datei kann nicht an ihre Stelle gesetzt werden</translation>
    </message>
    <message>
        <source>a file appeared there meanwhile; nothing was replaced</source>
        <translation>dort ist inzwischen eine Datei aufgetaucht; nichts wurde ersetzt</translation>
    </message>
    <message>
        <source>another program changed it meanwhile; nothing was replaced</source>
        <translation>ein anderes Programm hat sie inzwischen geändert; nichts wurde ersetzt</translation>
    </message>
    <message>
        <source>the new contents are %1 bytes long, not the %2 after which the old file&apos;s bytes are kept</source>
        <translation>der neue Inhalt ist %1 Bytes lang, nicht die %2, nach denen die Bytes der alten Datei behalten werden</translation>
    </message>
    <message>
        <source>another program is saving to this install (%1) and held its lock for the whole wait of %2 seconds; try again when it is done</source>
        <translation>ein anderes Programm speichert gerade in diese Installation (%1) und hielt ihre Sperre während der ganzen Wartezeit von %2 Sekunden; versuchen Sie es erneut, wenn es fertig ist</translation>
    </message>
</context>
<context>
    <name>ae::Field</name>
    <message>
        <source>Overrides owner&apos;s attack</source>
        <translation>Ersetzt den Angriff des Besitzers</translation>
    </message>
    <message>
        <source>Vanishes after last charge</source>
        <translation>Verschwindet nach der letzten Ladung</translation>
    </message>
    <message>
        <source>Overrides owner&apos;s monster</source>
        <translation>Ersetzt das Monster des Besitzers</translation>
    </message>
    <message>
        <source>Remembers charge count</source>
        <translation>Merkt sich die Zahl der Ladungen</translation>
    </message>
    <message>
        <source>Only restricted monster overrides</source>
        <translation>Nur das eingeschränkte Monster ersetzt</translation>
    </message>
    <message>
        <source>Cannot be holstered</source>
        <translation>Kann nicht weggesteckt werden</translation>
    </message>
    <message>
        <source>Cannot be discarded</source>
        <translation>Kann nicht weggeworfen werden</translation>
    </message>
    <message>
        <source>Vanishes after a time</source>
        <translation>Verschwindet nach einer Zeit</translation>
    </message>
    <message>
        <source>Restricted by monster collection</source>
        <translation>Durch die Monstersammlung eingeschränkt</translation>
    </message>
    <message>
        <source>Uses original death projectile</source>
        <translation>Verwendet das ursprüngliche Todesprojektil</translation>
    </message>
    <message>
        <source>Not dropped on death</source>
        <translation>Wird beim Tod nicht fallen gelassen</translation>
    </message>
    <message>
        <source>Display charges as percentage</source>
        <translation>Ladungen in Prozent anzeigen</translation>
    </message>
    <message>
        <source>Slows monster speed</source>
        <translation>Verlangsamt das Monster</translation>
    </message>
    <message>
        <source>Alters monster yaw</source>
        <translation>Ändert die Drehung des Monsters</translation>
    </message>
    <message>
        <source>Monster attacks don&apos;t use charges</source>
        <translation>Monsterangriffe verbrauchen keine Ladungen</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Sammlung</translation>
    </message>
    <message>
        <source>Monster restriction</source>
        <translation>Monster-Einschränkung</translation>
    </message>
    <message>
        <source>Monster override</source>
        <translation>Monster-Ersatz</translation>
    </message>
    <message>
        <source>Projectile</source>
        <translation>Projektil</translation>
    </message>
    <message>
        <source>Special ability</source>
        <translation>Besondere Fähigkeit</translation>
    </message>
    <message>
        <source>Initial charges</source>
        <translation>Anfangsladungen</translation>
    </message>
    <message>
        <source>Initial charges, last</source>
        <translation>Anfangsladungen, letzte</translation>
    </message>
    <message>
        <source>Vanish time in seconds</source>
        <translation>Zeit bis zum Verschwinden in Sekunden</translation>
    </message>
    <message>
        <source>Specialization restriction</source>
        <translation>Spezialisierungs-Einschränkung</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventar</translation>
    </message>
    <message>
        <source>Slashing</source>
        <translation>Hieb</translation>
    </message>
    <message>
        <source>Kinetic</source>
        <translation>Kinetisch</translation>
    </message>
    <message>
        <source>Explosive</source>
        <translation>Explosiv</translation>
    </message>
    <message>
        <source>Electrical</source>
        <translation>Elektrisch</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <source>Paralysis</source>
        <translation>Lähmung</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>Stein</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Confusion</source>
        <translation>Verwirrung</translation>
    </message>
    <message>
        <source>Effect Modifiers</source>
        <translation>Effekt-Modifikatoren</translation>
    </message>
</context>
<context>
    <name>ae::FieldBindings</name>
    <message>
        <source>Not editable: the artifact&apos;s inventory value is kept as it is, and Save does not read this box.</source>
        <translation>Nicht bearbeitbar: Der Inventarwert des Artefakts bleibt, wie er ist, und Speichern liest dieses Feld nicht.</translation>
    </message>
    <message>
        <source>Not used while Initial charges is 0: an artifact without initial charges stores no count of them.</source>
        <translation>Nicht verwendet, solange Anfangsladungen 0 ist: Ein Artefakt ohne Anfangsladungen speichert keine Zahl davon.</translation>
    </message>
    <message>
        <source>The last charge of the initial range.</source>
        <translation>Die letzte Ladung des Anfangsbereichs.</translation>
    </message>
    <message>
        <source>%1; choose one from its list</source>
        <translation>%1; wählen Sie einen Eintrag aus der Liste</translation>
    </message>
    <message>
        <source>Show Artifacts Using T&amp;his</source>
        <translation>Artefakte an&amp;zeigen, die dies verwenden</translation>
    </message>
</context>
<context>
    <name>ae::FieldColumnsMenu</name>
    <message>
        <source>A column of %1 in the list</source>
        <extracomment>The tooltip of an item of View &gt; Columns; %1 is the field&apos;s name as queries write it.</extracomment>
        <translation>Eine Spalte für %1 in der Liste</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Flags</translation>
    </message>
    <message>
        <source>References</source>
        <translation>Verweise</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Effect Modifiers</source>
        <translation>Effekt-Modifikatoren</translation>
    </message>
    <message>
        <source>Hide Field Columns</source>
        <translation>Feldspalten ausblenden</translation>
    </message>
</context>
<context>
    <name>ae::FieldError</name>
    <message>
        <source>names none of the box&apos;s items; choose one from its list</source>
        <translation>nennt keinen Eintrag des Feldes; wählen Sie einen aus der Liste</translation>
    </message>
    <message>
        <source>holds %1 bytes instead of %2</source>
        <translation>enthält %1 Bytes statt %2</translation>
    </message>
    <message>
        <source>must be a number from 0 to 256, written with digits and at most one point, not &quot;%1&quot;</source>
        <translation>muss eine Zahl von 0 bis 256 sein, mit Ziffern und höchstens einem Punkt geschrieben, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>must be a whole number of charges from 0 to 65535, not &quot;%1&quot;</source>
        <translation>muss eine ganze Zahl von 0 bis 65535 Ladungen sein, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>must be at most 65535 charges, not &quot;%1&quot;</source>
        <translation>darf höchstens 65535 Ladungen betragen, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>must be the last charge, a whole number from %1 to %2, not &quot;%3&quot;</source>
        <translation>muss die letzte Ladung sein, eine ganze Zahl von %1 bis %2, nicht &quot;%3&quot;</translation>
    </message>
    <message>
        <source>must be at least %1, the first charge, not &quot;%2&quot;</source>
        <translation>muss mindestens %1 sein, die erste Ladung, nicht &quot;%2&quot;</translation>
    </message>
    <message>
        <source>must be at most %1, for a range from %2 holds at most 65535 charges, not &quot;%3&quot;</source>
        <translation>darf höchstens %1 sein, denn ein Bereich ab %2 umfasst höchstens 65535 Ladungen, nicht &quot;%3&quot;</translation>
    </message>
    <message>
        <source>must be a whole number of seconds from 0 to 65535, not &quot;%1&quot;</source>
        <translation>muss eine ganze Zahl von 0 bis 65535 Sekunden sein, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>must be at most 65535 seconds, not &quot;%1&quot;</source>
        <translation>darf höchstens 65535 Sekunden betragen, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>must be written with a point: %1, not &quot;%2&quot;</source>
        <translation>muss mit einem Punkt geschrieben werden: %1, nicht &quot;%2&quot;</translation>
    </message>
    <message>
        <source>must be at most 256, not &quot;%1&quot;</source>
        <translation>darf höchstens 256 sein, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>must be a whole number from 0 to 65535, not &quot;%1&quot;</source>
        <translation>muss eine ganze Zahl von 0 bis 65535 sein, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>must be at most 65535, not &quot;%1&quot;</source>
        <translation>darf höchstens 65535 sein, nicht &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>ae::GoToFieldDialog</name>
    <message>
        <source>Go to Field</source>
        <translation>Gehe zu Feld</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>&amp;Field:</source>
        <translation>&amp;Feld:</translation>
    </message>
    <message>
        <source>Goes to</source>
        <translation>Geht zu</translation>
    </message>
    <message>
        <source>Type any part of a field&apos;s label.</source>
        <translation>Tippen Sie einen beliebigen Teil der Beschriftung eines Feldes.</translation>
    </message>
    <message>
        <source>No field&apos;s label holds &quot;%1&quot;.</source>
        <translation>Keine Beschriftung eines Feldes enthält &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Goes to %1.</source>
        <translation>Geht zu %1.</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>%1 weitere</translation>
    </message>
    <message>
        <source>&quot;%1&quot; fits several fields: %2.</source>
        <translation>&quot;%1&quot; passt auf mehrere Felder: %2.</translation>
    </message>
</context>
<context>
    <name>ae::InstallFolderChooser</name>
    <message>
        <source>Open Install Folder</source>
        <translation>Installationsordner öffnen</translation>
    </message>
    <message>
        <source>Where is the game&apos;s install?</source>
        <translation>Wo ist die Installation des Spiels?</translation>
    </message>
    <message>
        <source>Artifact Editor edits the artifacts of a game&apos;s install: the folder that holds &quot;tags&quot;, with the game&apos;s archives, and &quot;local&quot;, with the loose files. Choose that folder; File &gt; Open Install Folder... (Ctrl+O) chooses another later.</source>
        <translation>Artifact Editor bearbeitet die Artefakte einer Installation des Spiels: des Ordners, der &quot;tags&quot; mit den Archiven des Spiels und &quot;local&quot; mit den losen Dateien enthält. Wählen Sie diesen Ordner; mit Datei &gt; Installationsordner öffnen... (Strg+O) wählen Sie später einen anderen.</translation>
    </message>
</context>
<context>
    <name>ae::InstallProblemsDialog</name>
    <message>
        <source>Install Problems</source>
        <translation>Installationsprobleme</translation>
    </message>
    <message>
        <source>Install problems</source>
        <translation>Installationsprobleme</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>File or Artifact</source>
        <translation>Datei oder Artefakt</translation>
    </message>
    <message>
        <source>Everything that would trouble the game or the editor; Enter opens an artifact&apos;s row in the editor:</source>
        <translation>Alles, was das Spiel oder den Editor stören würde; die Eingabetaste öffnet die Zeile eines Artefakts im Editor:</translation>
    </message>
    <message>
        <source>The files that the catalogue skipped or found damaged (the rest follows once the artifacts&apos; definitions are read):</source>
        <translation>Die Dateien, die der Katalog übersprang oder beschädigt fand (der Rest folgt, sobald die Definitionen der Artefakte gelesen sind):</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Keine Probleme gefunden.</translation>
    </message>
    <message>
        <source>The catalogue found no problems; the rest follows once the artifacts&apos; definitions are read.</source>
        <translation>Der Katalog fand keine Probleme; der Rest folgt, sobald die Definitionen der Artefakte gelesen sind.</translation>
    </message>
</context>
<context>
    <name>ae::ListFilterField</name>
    <message>
        <source>Filter note</source>
        <translation>Hinweis zum Filter</translation>
    </message>
    <message>
        <source>A name, a TagId or a query such as initialCharges&gt;3</source>
        <translation>Ein Name, eine TagId oder eine Abfrage wie initialCharges&gt;3</translation>
    </message>
    <message>
        <source>Filter by name or TagId, or a query such as initialCharges&gt;3 (Ctrl+F; Escape clears it)</source>
        <translation>Nach Name oder TagId filtern, oder eine Abfrage wie initialCharges&gt;3 (Strg+F; Escape leert das Feld)</translation>
    </message>
    <message>
        <source>The artifacts&apos; definitions are still being read; the query runs once they are.</source>
        <translation>Die Definitionen der Artefakte werden noch gelesen; die Abfrage läuft, sobald sie gelesen sind.</translation>
    </message>
    <message>
        <source>The filter holds at most %L1 characters: a paste past that is cut.</source>
        <translation>Der Filter fasst höchstens %L1 Zeichen: was beim Einfügen darüber hinausgeht, wird abgeschnitten.</translation>
    </message>
</context>
<context>
    <name>ae::ListStatusBar</name>
    <message>
        <source>Reading the definitions</source>
        <translation>Die Definitionen werden gelesen</translation>
    </message>
    <message>
        <source>Reading the install again...</source>
        <translation>Die Installation wird erneut gelesen...</translation>
    </message>
    <message>
        <source>Reading the install...</source>
        <translation>Die Installation wird gelesen...</translation>
    </message>
    <message>
        <source>Reading the install</source>
        <translation>Die Installation wird gelesen</translation>
    </message>
    <message>
        <source>Reading the definitions for queries...</source>
        <translation>Die Definitionen werden für Abfragen gelesen...</translation>
    </message>
    <message>
        <source>Click for the list (View &gt; Install Problems).</source>
        <translation>Klicken für die Liste (Ansicht &gt; Installationsprobleme).</translation>
    </message>
</context>
<context>
    <name>ae::NameMatch</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 und %2 weitere</translation>
    </message>
    <message>
        <source>&quot;%1&quot; fits %2 %3 (%4)</source>
        <translation>&quot;%1&quot; passt auf %2 Tag (%3): %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; fits %2 %3s (%4)</source>
        <translation>&quot;%1&quot; passt auf %2 Tags (%3): %4</translation>
    </message>
    <message>
        <source>no %1 has the TagId or name &quot;%2&quot;; the closest is %3</source>
        <translation>kein Tag (%1) hat die TagId oder den Namen &quot;%2&quot;; am nächsten kommt %3</translation>
    </message>
    <message>
        <source>no %1 has the TagId or name &quot;%2&quot;</source>
        <translation>kein Tag (%1) hat die TagId oder den Namen &quot;%2&quot;</translation>
    </message>
    <message>
        <source>no %1 has the TagId or name &quot;%2&quot;; the closest are %3</source>
        <translation>kein Tag (%1) hat die TagId oder den Namen &quot;%2&quot;; am nächsten kommen %3</translation>
    </message>
</context>
<context>
    <name>ae::NewArtifactDialog</name>
    <message>
        <source>Another artifact has this name: %1.</source>
        <translation>Ein anderes Artefakt hat diesen Namen: %1.</translation>
    </message>
    <message>
        <source>Other artifacts have this name: %1.</source>
        <translation>Andere Artefakte haben diesen Namen: %1.</translation>
    </message>
    <message>
        <source>The new artifact may have it too, but the name then fits several artifacts: the editor and artifact-tool tell them apart by their TagIds.</source>
        <translation>Das neue Artefakt darf ihn auch tragen, aber dann passt der Name auf mehrere Artefakte: Der Editor und artifact-tool unterscheiden sie an ihren TagIds.</translation>
    </message>
    <message>
        <source>Duplicate as New Artifact</source>
        <translation>Als neues Artefakt duplizieren</translation>
    </message>
    <message>
        <source>A new artifact with every value of %1 as it is saved now, under a name and a TagId of its own.</source>
        <translation>Ein neues Artefakt mit allen Werten von %1, wie es jetzt gespeichert ist, unter eigenem Namen und eigener TagId.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>TagId</source>
        <translation>TagId</translation>
    </message>
    <message>
        <source>chosen for you</source>
        <translation>wird für Sie gewählt</translation>
    </message>
    <message>
        <source>&amp;TagId:</source>
        <translation>&amp;TagId:</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>The name has a character that a tag cannot hold.</source>
        <translation>Der Name enthält ein Zeichen, das ein Tag nicht aufnehmen kann.</translation>
    </message>
    <message>
        <source>Type a name for the new artifact.</source>
        <translation>Geben Sie einen Namen für das neue Artefakt ein.</translation>
    </message>
    <message>
        <source>The TagId has a character that a tag cannot hold.</source>
        <translation>Die TagId enthält ein Zeichen, das ein Tag nicht aufnehmen kann.</translation>
    </message>
    <message>
        <source>Left empty, it is one that no tag uses, such as &quot;%1&quot;.</source>
        <translation>Leer gelassen wird eine gewählt, die kein Tag verwendet, etwa &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Copy of %1</source>
        <translation>Kopie von %1</translation>
    </message>
</context>
<context>
    <name>ae::OpenArtifactWatcher</name>
    <message>
        <source>reload the artifact</source>
        <translation>das Artefakt neu laden</translation>
    </message>
    <message>
        <source>list the changes on disk</source>
        <translation>die Änderungen auf der Festplatte auflisten</translation>
    </message>
    <message>
        <source>This artifact&apos;s file went from the install; the window shows the artifact as the install lists it now.</source>
        <translation>Die Datei dieses Artefakts ist aus der Installation verschwunden; das Fenster zeigt das Artefakt, wie die Installation es jetzt führt.</translation>
    </message>
    <message>
        <source>This artifact changed on disk.</source>
        <translation>Dieses Artefakt wurde auf der Festplatte geändert.</translation>
    </message>
    <message>
        <source>This artifact&apos;s file is gone from the install, or holds another artifact now.</source>
        <translation>Die Datei dieses Artefakts ist aus der Installation verschwunden oder enthält jetzt ein anderes Artefakt.</translation>
    </message>
    <message>
        <source>Changes on Disk</source>
        <translation>Änderungen auf der Festplatte</translation>
    </message>
    <message>
        <source>Another program changed %1 since you opened it.</source>
        <translation>Ein anderes Programm hat %1 geändert, seit Sie es geöffnet haben.</translation>
    </message>
    <message>
        <source>It changed bytes that no field of this window shows.</source>
        <translation>Es hat Bytes geändert, die kein Feld dieses Fensters zeigt.</translation>
    </message>
    <message>
        <source>Not in the Install</source>
        <translation>Nicht in der Installation</translation>
    </message>
    <message>
        <source>The install no longer lists %1.</source>
        <translation>Die Installation führt %1 nicht mehr.</translation>
    </message>
    <message>
        <source>Your changes are still in the window; Save as New File keeps them.</source>
        <translation>Ihre Änderungen sind noch im Fenster; Als neue Datei speichern bewahrt sie.</translation>
    </message>
    <message>
        <source>Cannot Reload</source>
        <translation>Neu laden nicht möglich</translation>
    </message>
    <message>
        <source>%1 cannot be loaded as the install lists it now.</source>
        <translation>%1 kann nicht so geladen werden, wie die Installation es jetzt führt.</translation>
    </message>
    <message>
        <source>Another program changed this artifact on disk; the window shows it as it is now.</source>
        <translation>Ein anderes Programm hat dieses Artefakt auf der Festplatte geändert; das Fenster zeigt es, wie es jetzt ist.</translation>
    </message>
</context>
<context>
    <name>ae::QueryError</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>no field is called &quot;%1&quot;; usedBy is asked of the tags of a kind, not of the artifacts</source>
        <translation>kein Feld heißt &quot;%1&quot;; nach usedBy fragt man die Tags einer Art, nicht die Artefakte</translation>
    </message>
    <message>
        <source>no field is called &quot;%1&quot; (did you mean %2?)</source>
        <translation>kein Feld heißt &quot;%1&quot; (meinten Sie %2?)</translation>
    </message>
    <message>
        <source>no field is called &quot;%1&quot;; the fields are the names of the JSON form (cannotBeHolstered, collection, initialCharges, stone, ...), and name, tagId, row, source, path, uses and problem</source>
        <translation>kein Feld heißt &quot;%1&quot;; die Felder sind die Namen der JSON-Form (cannotBeHolstered, collection, initialCharges, stone, ...) sowie name, tagId, row, source, path, uses und problem</translation>
    </message>
    <message>
        <source>no field is called &quot;%1&quot;; a tag&apos;s fields are %2</source>
        <translation>kein Feld heißt &quot;%1&quot;; die Felder eines Tags sind %2</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 ist %2</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; has characters that a tag cannot hold</source>
        <translation>%1: &quot;%2&quot; enthält Zeichen, die ein Tag nicht aufnehmen kann</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number</source>
        <translation>%1: &quot;%2&quot; ist keine Zahl</translation>
    </message>
    <message>
        <source>%1: it stands alone, or takes = or != with on or off</source>
        <translation>%1: steht allein oder nimmt = oder != mit on oder off</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not on or off (also true/false, yes/no, 1/0)</source>
        <translation>%1: &quot;%2&quot; ist weder on noch off (auch true/false, yes/no, 1/0)</translation>
    </message>
    <message>
        <source>%1 needs an operator and a value, as %1&gt;3</source>
        <translation>%1 braucht einen Operator und einen Wert, wie in %1&gt;3</translation>
    </message>
    <message>
        <source>a number: it takes = != &lt; &lt;= &gt; &gt;=</source>
        <translation>eine Zahl: nimmt = != &lt; &lt;= &gt; &gt;=</translation>
    </message>
    <message>
        <source>a flag</source>
        <translation>ein Schalter</translation>
    </message>
    <message>
        <source>%1 needs an operator and a value, as %1&gt;1</source>
        <translation>%1 braucht einen Operator und einen Wert, wie in %1&gt;1</translation>
    </message>
    <message>
        <source>an effect modifier: it takes = != &lt; &lt;= &gt; &gt;=</source>
        <translation>ein Effekt-Modifikator: nimmt = != &lt; &lt;= &gt; &gt;=</translation>
    </message>
    <message>
        <source>%1 holds the nine effect modifiers; ask of each by its own name, as stone&gt;1</source>
        <translation>%1 enthält die neun Effekt-Modifikatoren; fragen Sie jeden unter seinem eigenen Namen ab, wie in stone&gt;1</translation>
    </message>
    <message>
        <source>a reference: it takes = or != with a %1 or &quot;No Tag&quot;, or ~ with a part of its TagId or name</source>
        <translation>ein Verweis: nimmt = oder != mit einem Tag der Art %1 oder &quot;No Tag&quot;, oder ~ mit einem Teil seiner TagId oder seines Namens</translation>
    </message>
    <message>
        <source>%1: %2%3</source>
        <translation>%1: %2%3</translation>
    </message>
    <message>
        <source>a text: it takes = != or ~ and a value</source>
        <translation>ein Text: nimmt = != oder ~ und einen Wert</translation>
    </message>
    <message>
        <source>where an entry comes from: it takes = or != with archive, override or added</source>
        <translation>die Herkunft eines Eintrags: nimmt = oder != mit archive, override oder added</translation>
    </message>
    <message>
        <source>source: &quot;%1&quot; is not archive, override or added</source>
        <translation>source: &quot;%1&quot; ist weder archive noch override noch added</translation>
    </message>
    <message>
        <source>true or false of each artifact</source>
        <translation>wahr oder falsch für jedes Artefakt</translation>
    </message>
    <message>
        <source>true of the artifacts that refer to a tag: it takes = or != with a tag, as uses=&quot;Cedar Keep&quot; or uses=monster:&quot;Tusked Crawler&quot;</source>
        <translation>wahr für die Artefakte, die auf ein Tag verweisen: nimmt = oder != mit einem Tag, wie in uses=&quot;Cedar Keep&quot; oder uses=monster:&quot;Tusked Crawler&quot;</translation>
    </message>
    <message>
        <source>uses: no kind is called &quot;%1&quot;; the kinds are %2</source>
        <translation>uses: keine Art heißt &quot;%1&quot;; die Arten sind %2</translation>
    </message>
    <message>
        <source>uses: no reference names a tag of kind %1; the kinds are %2</source>
        <translation>uses: kein Verweis nennt ein Tag der Art %1; die Arten sind %2</translation>
    </message>
    <message>
        <source>uses: &quot;No Tag&quot; names no tag; for the artifacts whose reference holds none, name the reference, as collection=&quot;No Tag&quot;</source>
        <translation>uses: &quot;No Tag&quot; nennt kein Tag; für die Artefakte, deren Verweis keines enthält, nennen Sie den Verweis, wie in collection=&quot;No Tag&quot;</translation>
    </message>
    <message>
        <source>uses: %1%2</source>
        <translation>uses: %1%2</translation>
    </message>
    <message>
        <source>name its kind, as uses=KIND:VALUE</source>
        <translation>nennen Sie seine Art, wie in uses=KIND:VALUE</translation>
    </message>
    <message>
        <source>a quote that is never closed</source>
        <translation>ein Anführungszeichen, das nie geschlossen wird</translation>
    </message>
    <message>
        <source>the query is empty</source>
        <translation>die Abfrage ist leer</translation>
    </message>
    <message>
        <source>expected a field before &quot;%1&quot;</source>
        <translation>vor &quot;%1&quot; fehlt ein Feld</translation>
    </message>
    <message>
        <source>a text in quotes stands only after an operator, as name=&quot;Quick Dart&quot;</source>
        <translation>ein Text in Anführungszeichen steht nur nach einem Operator, wie in name=&quot;Quick Dart&quot;</translation>
    </message>
    <message>
        <source>a &quot;)&quot; without its &quot;(&quot;</source>
        <translation>ein &quot;)&quot; ohne sein &quot;(&quot;</translation>
    </message>
    <message>
        <source>the query ends where a term should follow</source>
        <translation>die Abfrage endet, wo eine Bedingung folgen sollte</translation>
    </message>
    <message>
        <source>expected a term before &quot;%1&quot;</source>
        <translation>vor &quot;%1&quot; fehlt eine Bedingung</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a term after it</source>
        <translation>nach &quot;%1&quot; muss eine Bedingung folgen</translation>
    </message>
    <message>
        <source>the query nests deeper than %1 parentheses and &quot;not&quot;s</source>
        <translation>die Abfrage verschachtelt Klammern und &quot;not&quot; tiefer als %1 Ebenen</translation>
    </message>
    <message>
        <source>nothing between &quot;(&quot; and &quot;)&quot;</source>
        <translation>nichts zwischen &quot;(&quot; und &quot;)&quot;</translation>
    </message>
    <message>
        <source>a &quot;(&quot; that is never closed</source>
        <translation>ein &quot;(&quot;, das nie geschlossen wird</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a value after it</source>
        <translation>nach &quot;%1&quot; muss ein Wert folgen</translation>
    </message>
</context>
<context>
    <name>ae::RecentInstallsMenu</name>
    <message>
        <source>open the install</source>
        <translation>die Installation öffnen</translation>
    </message>
</context>
<context>
    <name>ae::ReferenceBoxModel</name>
    <message>
        <source>The artifact refers to this TagId, which the catalogue does not hold</source>
        <translation>Das Artefakt verweist auf diese TagId, die der Katalog nicht enthält</translation>
    </message>
</context>
<context>
    <name>ae::RestoreEditsDialog</name>
    <message>
        <source>Restore Unsaved Edits</source>
        <translation>Ungespeicherte Änderungen wiederherstellen</translation>
    </message>
    <message>
        <source>The editor ended before these edits were saved. Restore opens the selected one in the editor window as unsaved edits, made on the artifact as it is now; nothing is written until you save. Discard drops it. Closing this window keeps them for the next start.</source>
        <translation>Der Editor wurde beendet, bevor diese Änderungen gespeichert waren. Wiederherstellen öffnet die ausgewählte im Editorfenster als ungespeicherte Änderungen, vorgenommen am Artefakt, wie es jetzt ist; geschrieben wird nichts, bevor Sie speichern. Verwerfen löscht sie. Wird dieses Fenster geschlossen, bleiben sie für den nächsten Start erhalten.</translation>
    </message>
    <message>
        <source>Unsaved edits</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>Artifact</source>
        <translation>Artefakt</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Aufbewahrt</translation>
    </message>
    <message>
        <source>Changed Fields</source>
        <translation>Geänderte Felder</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
</context>
<context>
    <name>ae::SavedField</name>
    <message>
        <source>00 00 00 00 names no tag, and a save writes no tag as FF FF FF FF</source>
        <translation>00 00 00 00 nennt kein Tag, und Speichern schreibt kein Tag als FF FF FF FF</translation>
    </message>
    <message>
        <source>the reference box holds another tag</source>
        <translation>das Verweisfeld enthält ein anderes Tag</translation>
    </message>
    <message>
        <source>a count of 0 shows as a range of one charge, which a save stores as the count 1</source>
        <translation>eine Zahl von 0 erscheint als Bereich von einer Ladung, den Speichern als Zahl 1 ablegt</translation>
    </message>
    <message>
        <source>with initialCharges 0 there is no range, and a save stores the count 0</source>
        <translation>mit initialCharges 0 gibt es keinen Bereich, und Speichern legt die Zahl 0 ab</translation>
    </message>
    <message>
        <source>the window shows another last charge</source>
        <translation>das Fenster zeigt eine andere letzte Ladung</translation>
    </message>
    <message>
        <source>the window shows another value</source>
        <translation>das Fenster zeigt einen anderen Wert</translation>
    </message>
    <message>
        <source>the check boxes hold other flags</source>
        <translation>die Kontrollkästchen enthalten andere Flags</translation>
    </message>
    <message>
        <source>the effect modifiers panel gave other values</source>
        <translation>das Fenster der Effekt-Modifikatoren hat andere Werte übergeben</translation>
    </message>
    <message>
        <source>a save writes other bytes here</source>
        <translation>Speichern schreibt hier andere Bytes</translation>
    </message>
</context>
<context>
    <name>ae::SavedQueriesDialog</name>
    <message>
        <source>Saved Queries</source>
        <translation>Gespeicherte Abfragen</translation>
    </message>
    <message>
        <source>&amp;Saved queries; Enter puts the selected one into the filter:</source>
        <translation>&amp;Gespeicherte Abfragen; die Eingabetaste setzt die ausgewählte in den Filter:</translation>
    </message>
    <message>
        <source>Saved queries</source>
        <translation>Gespeicherte Abfragen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Abfrage</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Verwenden</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
</context>
<context>
    <name>ae::SavedQueriesMenu</name>
    <message>
        <source>&amp;All Saved Queries (%1)...</source>
        <extracomment>%1 is how many queries are saved.</extracomment>
        <translation>&amp;Alle gespeicherten Abfragen (%1)...</translation>
    </message>
    <message>
        <source>&amp;Save Current Query...</source>
        <translation>Aktuelle Abfrage &amp;speichern...</translation>
    </message>
    <message>
        <source>At most %1 queries are saved; remove one to save another</source>
        <translation>Höchstens %1 Abfragen werden gespeichert; entfernen Sie eine, um eine weitere zu speichern</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
</context>
<context>
    <name>ae::TagKind</name>
    <message>
        <source>artifact</source>
        <translation>Artefakt</translation>
    </message>
    <message>
        <source>collection</source>
        <translation>Sammlung</translation>
    </message>
    <message>
        <source>monster</source>
        <translation>Monster</translation>
    </message>
    <message>
        <source>projectile</source>
        <translation>Projektil</translation>
    </message>
    <message>
        <source>string list</source>
        <translation>Textliste</translation>
    </message>
</context>
<context>
    <name>ae::TagListModel</name>
    <message>
        <source>TagId %1, from %2</source>
        <translation>TagId %1, Herkunft: %2</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>TagId</source>
        <translation>TagId</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Used By</source>
        <translation>Verwendet von</translation>
    </message>
</context>
<context>
    <name>ae::TagPick</name>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the TagId of %2 kinds of tag that references hold (%3)</source>
        <translation>&quot;%1&quot; ist die TagId von Tags aus %2 Arten, die Verweise enthalten (%3)</translation>
    </message>
    <message>
        <source>tag</source>
        <translation>alle Arten</translation>
    </message>
    <message>
        <source>; %1</source>
        <translation>; %1</translation>
    </message>
    <message>
        <source>; name one by its TagId</source>
        <translation>; nennen Sie eines mit seiner TagId</translation>
    </message>
</context>
<context>
    <name>ae::TagsWindow</name>
    <message>
        <source>Show Artifacts Using T&amp;his</source>
        <translation>Artefakte an&amp;zeigen, die dies verwenden</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Art:</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Ta&amp;gs:</source>
        <translation>&amp;Tags:</translation>
    </message>
    <message>
        <source>&amp;Used by:</source>
        <translation>&amp;Verwendet von:</translation>
    </message>
    <message>
        <source>Artifacts using the tag</source>
        <translation>Artefakte, die den Tag verwenden</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>TagId</source>
        <translation>TagId</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <source>Filter tags</source>
        <translation>Tags filtern</translation>
    </message>
    <message>
        <source>A part of a name or a TagId</source>
        <translation>Ein Teil eines Namens oder eine TagId</translation>
    </message>
    <message>
        <source>Filter by name or TagId (Ctrl+F; Escape clears it)</source>
        <translation>Nach Name oder TagId filtern (Strg+F; Escape leert das Feld)</translation>
    </message>
    <message numerus="yes">
        <source>%n tag(s)</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tags</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n tag(s)</source>
        <translation>
            <numerusform>%1 von %n Tag</numerusform>
            <numerusform>%1 von %n Tags</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ae::UnsavedEditsRecovery</name>
    <message>
        <source>typed into the effect modifiers panel: %1</source>
        <translation>im Fenster der Effekt-Modifikatoren eingegeben: %1</translation>
    </message>
    <message>
        <source>Cannot be read now: %1</source>
        <translation>Kann jetzt nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Changed on disk since: the edits are made on it as it is now.</source>
        <translation>Seitdem auf der Festplatte geändert: Die Änderungen werden an ihm vorgenommen, wie es jetzt ist.</translation>
    </message>
    <message>
        <source>No longer in the install: it can only be discarded.</source>
        <translation>Nicht mehr in der Installation: Es kann nur verworfen werden.</translation>
    </message>
</context>
</TS>
