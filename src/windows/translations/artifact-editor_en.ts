<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CatalogueStatus</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>. %n problem(s) reading the install: %1</source>
        <extracomment>After the count of artifacts in the status bar: &quot;32 artifacts. 3 problems reading the install: ...&quot;</extracomment>
        <translation>
            <numerusform>. %n problem reading the install: %1</numerusform>
            <numerusform>. %n problems reading the install: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n artifact(s)</source>
        <extracomment>The status bar while the filter shows some of the artifacts: &quot;3 of 32 artifacts&quot;.</extracomment>
        <translation>
            <numerusform>%1 of %n artifact</numerusform>
            <numerusform>%1 of %n artifacts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n artifact(s)</source>
        <translation>
            <numerusform>%n artifact</numerusform>
            <numerusform>%n artifacts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Query: %1 of %n artifact(s)</source>
        <extracomment>The status bar while a query of the filter shows some of the artifacts: &quot;Query: 3 of 32 artifacts&quot;.</extracomment>
        <translation>
            <numerusform>Query: %1 of %n artifact</numerusform>
            <numerusform>Query: %1 of %n artifacts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No filter: %n artifact(s)</source>
        <extracomment>The status bar while the filter&apos;s query has an error and the list shows every artifact.</extracomment>
        <translation>
            <numerusform>No filter: %n artifact</numerusform>
            <numerusform>No filter: %n artifacts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last good filter: %1 of %n artifact(s)</source>
        <extracomment>The status bar while the filter&apos;s query has an error: the rows shown are those of the text that the filter held before.</extracomment>
        <translation>
            <numerusform>Last good filter: %1 of %n artifact</numerusform>
            <numerusform>Last good filter: %1 of %n artifacts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last good query: %1 of %n artifact(s)</source>
        <extracomment>The status bar while the filter&apos;s query has an error: the rows shown are those of the last query that could be used.</extracomment>
        <translation>
            <numerusform>Last good query: %1 of %n artifact</numerusform>
            <numerusform>Last good query: %1 of %n artifacts</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProblemText</name>
    <message numerus="yes">
        <source>the archive has %n artifact(s) with the TagId %1; a loose file can only override the first</source>
        <translation>
            <numerusform>the archive has %n artifact with the TagId %1; a loose file can only override the first</numerusform>
            <numerusform>the archive has %n artifacts with the TagId %1; a loose file can only override the first</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ae::ArchiveDifferencesDialog</name>
    <message numerus="yes">
        <source>%n byte(s) of the definition that no control shows differ.</source>
        <translation>
            <numerusform>%n byte of the definition that no control shows differ.</numerusform>
            <numerusform>%n bytes of the definition that no control shows differ.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s) of the tag header besides the name differ.</source>
        <translation>
            <numerusform>%n byte of the tag header besides the name differ.</numerusform>
            <numerusform>%n bytes of the tag header besides the name differ.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ae::TagsWindow</name>
    <message numerus="yes">
        <source>%n tag(s)</source>
        <translation>
            <numerusform>%n tag</numerusform>
            <numerusform>%n tags</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n tag(s)</source>
        <translation>
            <numerusform>%1 of %n tag</numerusform>
            <numerusform>%1 of %n tags</numerusform>
        </translation>
    </message>
</context>
</TS>
