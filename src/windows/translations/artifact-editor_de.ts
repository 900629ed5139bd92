<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ArchiveCopyActions</name>
    <message>
        <source>The system has no trash to move it to. Do you want to remove its loose file for good? This cannot be undone.</source>
        <translation>Das System hat keinen Papierkorb, in den sie verschoben werden kann. Möchten Sie ihre lose Datei endgültig entfernen? Das lässt sich nicht rückgängig machen.</translation>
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
        <source>Filter by name or TagId (Ctrl+F; Escape clears it)</source>
        <translation>Nach Name oder TagId filtern (Strg+F; Escape leert das Feld)</translation>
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
        <source>Collection</source>
        <translation>Sammlung</translation>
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
        <source>Monster restriction</source>
        <translation>Monster-Einschränkung</translation>
    </message>
    <message>
        <source>Monster &amp;override:</source>
        <translation>Monster-Ersat&amp;z:</translation>
    </message>
    <message>
        <source>Monster override</source>
        <translation>Monster-Ersatz</translation>
    </message>
    <message>
        <source>Special a&amp;bility:</source>
        <translation>Besondere &amp;Fähigkeit:</translation>
    </message>
    <message>
        <source>Special ability</source>
        <translation>Besondere Fähigkeit</translation>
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
        <source>Projectile</source>
        <translation>Projektil</translation>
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
        <source>Initial charges</source>
        <translation>Anfangsladungen</translation>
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
        <source>Initial charges, last</source>
        <translation>Anfangsladungen, letzte</translation>
    </message>
    <message>
        <source>The last charge of the range the artifact starts with</source>
        <translation>Die letzte Ladung des Bereichs, mit dem das Artefakt beginnt</translation>
    </message>
    <message>
        <source>Vanishes after last charge</source>
        <translation>Verschwindet nach der letzten Ladung</translation>
    </message>
    <message>
        <source>Remembers charge count</source>
        <translation>Merkt sich die Zahl der Ladungen</translation>
    </message>
    <message>
        <source>Display charges as percentage</source>
        <translation>Ladungen in Prozent anzeigen</translation>
    </message>
    <message>
        <source>Monster attacks don&apos;t use charges</source>
        <translation>Monsterangriffe verbrauchen keine Ladungen</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Zeitgeber</translation>
    </message>
    <message>
        <source>Vanishes after a time</source>
        <translation>Verschwindet nach einer Zeit</translation>
    </message>
    <message>
        <source>&amp;Vanishes after</source>
        <translation>&amp;Verschwindet nach</translation>
    </message>
    <message>
        <source>Vanish time in seconds</source>
        <translation>Zeit bis zum Verschwinden in Sekunden</translation>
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
        <source>Overrides owner&apos;s attack</source>
        <translation>Ersetzt den Angriff des Besitzers</translation>
    </message>
    <message>
        <source>Overrides owner&apos;s monster</source>
        <translation>Ersetzt das Monster des Besitzers</translation>
    </message>
    <message>
        <source>Only restricted monster overrides</source>
        <translation>Nur das eingeschränkte Monster ersetzt</translation>
    </message>
    <message>
        <source>Restricted by monster collection</source>
        <translation>Durch die Monstersammlung eingeschränkt</translation>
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
        <source>Uses original death projectile</source>
        <translation>Verwendet das ursprüngliche Todesprojektil</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventar</translation>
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
        <source>Not dropped on death</source>
        <translation>Wird beim Tod nicht fallen gelassen</translation>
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
        <translation>Auf Archivkopie &amp;zurücksetzen...</translation>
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
        <source>Slashing</source>
        <translation>Hieb</translation>
    </message>
    <message>
        <source>&amp;Kinetic:</source>
        <translation>&amp;Kinetisch:</translation>
    </message>
    <message>
        <source>Kinetic</source>
        <translation>Kinetisch</translation>
    </message>
    <message>
        <source>&amp;Explosive:</source>
        <translation>&amp;Explosiv:</translation>
    </message>
    <message>
        <source>Explosive</source>
        <translation>Explosiv</translation>
    </message>
    <message>
        <source>E&amp;lectrical:</source>
        <translation>E&amp;lektrisch:</translation>
    </message>
    <message>
        <source>Electrical</source>
        <translation>Elektrisch</translation>
    </message>
    <message>
        <source>&amp;Fire:</source>
        <translation>&amp;Feuer:</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <source>&amp;Paralysis:</source>
        <translation>Läh&amp;mung:</translation>
    </message>
    <message>
        <source>Paralysis</source>
        <translation>Lähmung</translation>
    </message>
    <message>
        <source>S&amp;tone:</source>
        <translation>&amp;Stein:</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>Stein</translation>
    </message>
    <message>
        <source>&amp;Gas:</source>
        <translation>&amp;Gas:</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>&amp;Confusion:</source>
        <translation>&amp;Verwirrung:</translation>
    </message>
    <message>
        <source>Confusion</source>
        <translation>Verwirrung</translation>
    </message>
    <message>
        <source>Each modifier is a number from 0 to 256.</source>
        <translation>Jeder Modifikator ist eine Zahl von 0 bis 256.</translation>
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
</context>
</TS>
