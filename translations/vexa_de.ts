<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Compression</name>
    <message>
        <source>Cylinder # %1: %2 Bar</source>
        <translation>Zylinder # %1: %2 Bar</translation>
    </message>
    <message>
        <source>Cyl # %1</source>
        <translation>Zyl. # %1</translation>
    </message>
</context>
<context>
    <name>DeviceAccess</name>
    <message>
        <source>can be opened</source>
        <translation>kann geöffnet werden</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>busy</source>
        <translation>belegt</translation>
    </message>
    <message>
        <source>gone</source>
        <translation>nicht mehr vorhanden</translation>
    </message>
    <message>
        <source>impossible report length</source>
        <translation>unmögliche Berichtslänge</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Then unplug the tester and plug it in again.</source>
        <translation>Danach das Prüfgerät abziehen und wieder anstecken.</translation>
    </message>
    <message>
        <source>The udev rule %1 is installed but was not in force when the tester was plugged in. Run:
    %2
%3
If it still fails, log in at the computer itself (the rule lets the local user open the tester).</source>
        <translation>Die udev-Regel %1 ist installiert, war aber beim Anstecken des Prüfgeräts nicht aktiv. Ausführen:
    %2
%3
Schlägt es weiter fehl, direkt am Rechner anmelden (die Regel erlaubt dem lokalen Benutzer, das Prüfgerät zu öffnen).</translation>
    </message>
    <message>
        <source>The package installs the rule as %1; in the program&apos;s source tree it is %2 (run the command in the folder that holds it).</source>
        <translation>Das Paket installiert die Regel als %1; im Quellbaum des Programms ist es %2 (den Befehl in dem Ordner ausführen, der sie enthält).</translation>
    </message>
    <message>
        <source>The rule is %1.</source>
        <translation>Die Regel ist %1.</translation>
    </message>
    <message>
        <source>Linux lets only the administrator open the tester until the udev rule that comes with the program is installed. %1 Run:
    %2
%3</source>
        <translation>Linux lässt nur den Administrator das Prüfgerät öffnen, bis die udev-Regel installiert ist, die mit dem Programm geliefert wird. %1 Ausführen:
    %2
%3</translation>
    </message>
    <message>
        <source>Another program holds the tester: close it (the updater VexaFlash, or a second copy of this program).
%1</source>
        <translation>Ein anderes Programm belegt das Prüfgerät: bitte schließen (das Aktualisierungsprogramm VexaFlash oder eine zweite Kopie dieses Programms).
%1</translation>
    </message>
    <message>
        <source>The tester left while it was being opened. Plug it in again.</source>
        <translation>Das Prüfgerät ist beim Öffnen verschwunden. Bitte wieder anstecken.</translation>
    </message>
    <message>
        <source>The device says its reports are longer than a USB HID report can be: it is not a working 2751K tester and is not used.</source>
        <translation>Das Gerät meldet längere Berichte, als ein USB-HID-Bericht sein kann: Es ist kein funktionierendes 2751K-Prüfgerät und wird nicht verwendet.</translation>
    </message>
    <message>
        <source>Unplug the tester and plug it in again. If it happens again, try another USB port or cable.</source>
        <translation>Das Prüfgerät abziehen und wieder anstecken. Passiert es erneut, einen anderen USB-Anschluss oder ein anderes Kabel verwenden.</translation>
    </message>
    <message>
        <source>%1 was found but cannot be opened: %2.</source>
        <translation>%1 wurde gefunden, kann aber nicht geöffnet werden: %2.</translation>
    </message>
</context>
<context>
    <name>Diagnosis</name>
    <message>
        <source>reference: test %1 of %2</source>
        <translation>Referenz: Prüfung %1 vom %2</translation>
    </message>
    <message>
        <source>no verdict</source>
        <translation>kein Befund</translation>
    </message>
    <message>
        <source>good</source>
        <translation>gut</translation>
    </message>
    <message>
        <source>check</source>
        <translation>prüfen</translation>
    </message>
    <message>
        <source>fault</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>lowest cylinder at least %1 %2</source>
        <translation>niedrigster Zylinder mindestens %1 %2</translation>
    </message>
    <message>
        <source>lowest cylinder at least %1 % of the highest</source>
        <translation>niedrigster Zylinder mindestens %1 % des höchsten</translation>
    </message>
    <message>
        <source>cylinders at most %1 %2 apart</source>
        <translation>Zylinder höchstens %1 %2 auseinander</translation>
    </message>
    <message>
        <source>peak at least %1 %2</source>
        <translation>Spitze mindestens %1 %2</translation>
    </message>
    <message>
        <source>peak at most %1 %2</source>
        <translation>Spitze höchstens %1 %2</translation>
    </message>
    <message>
        <source>stable level at least %1 %2</source>
        <translation>stabiler Wert mindestens %1 %2</translation>
    </message>
    <message>
        <source>stable level at most %1 %2</source>
        <translation>stabiler Wert höchstens %1 %2</translation>
    </message>
    <message>
        <source>peak within ±%1 % of the reference&apos;s %2</source>
        <translation>Spitze innerhalb ±%1 % der %2 der Referenz</translation>
    </message>
    <message>
        <source>stable level within ±%1 % of the reference&apos;s %2</source>
        <translation>stabiler Wert innerhalb ±%1 % der %2 der Referenz</translation>
    </message>
    <message>
        <source>check: %1</source>
        <translation>prüfen: %1</translation>
    </message>
    <message>
        <source>fault: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>%1 away</source>
        <translation>%1 Abweichung</translation>
    </message>
    <message>
        <source>cylinder %1</source>
        <translation>Zylinder %1</translation>
    </message>
    <message>
        <source>cylinders %1</source>
        <translation>Zylinder %1</translation>
    </message>
    <message>
        <source>%1: %2; measured %3; limit from %4</source>
        <translation>%1: %2; gemessen %3; Grenze laut %4</translation>
    </message>
    <message>
        <source>Cylinder %1: try a wet test (a little oil in the cylinder, then measure again): a rise points at the rings, no rise at the valves.</source>
        <translation>Zylinder %1: eine Nassprüfung machen (etwas Öl in den Zylinder, dann erneut messen): ein Anstieg weist auf die Kolbenringe, kein Anstieg auf die Ventile.</translation>
    </message>
    <message>
        <source>Cylinder %1: on a diesel a wet test is not advised (oil can damage the engine and the result is not conclusive); look at the valves, the rings and the injector seal instead.</source>
        <translation>Zylinder %1: bei einem Diesel ist eine Nassprüfung nicht ratsam (Öl kann den Motor beschädigen und das Ergebnis ist nicht eindeutig); stattdessen Ventile, Kolbenringe und Injektordichtung prüfen.</translation>
    </message>
    <message>
        <source>Cylinders %1 are neighbours and both low: check the head gasket between them.</source>
        <translation>Die Zylinder %1 liegen nebeneinander und sind beide niedrig: die Zylinderkopfdichtung zwischen ihnen prüfen.</translation>
    </message>
    <message>
        <source>engine limits for %1</source>
        <translation>Motorgrenzwerte für %1</translation>
    </message>
    <message>
        <source>default: petrol service-manual minimums run from 6,9 to 10,8 bar</source>
        <translation>Vorgabe: die Mindestwerte der Werkstatthandbücher für Benziner reichen von 6,9 bis 10,8 bar</translation>
    </message>
    <message>
        <source>default: diesel service-manual limits run from 18 to 24 bar</source>
        <translation>Vorgabe: die Grenzwerte der Werkstatthandbücher für Diesel reichen von 18 bis 24 bar</translation>
    </message>
    <message>
        <source>default: manuals ask 70 to 75 % of the highest; check at CompressionWarnPercent (%1 %)</source>
        <translation>Vorgabe: Handbücher verlangen 70 bis 75 % des höchsten; prüfen ab CompressionWarnPercent (%1 %)</translation>
    </message>
    <message>
        <source>default: manuals allow 1 to 3 bar between cylinders; within 10 % is good practice</source>
        <translation>Vorgabe: Handbücher erlauben 1 bis 3 bar zwischen den Zylindern; innerhalb von 10 % ist gute Praxis</translation>
    </message>
    <message>
        <source>default: diesel manuals allow 2 to 3 bar between cylinders</source>
        <translation>Vorgabe: Diesel-Handbücher erlauben 2 bis 3 bar zwischen den Zylindern</translation>
    </message>
</context>
<context>
    <name>DiagnosisPanel</name>
    <message>
        <source>Verdict: %1</source>
        <translation>Befund: %1</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Hinweis: %1</translation>
    </message>
    <message numerus="yes">
        <source>Every rule met (%n rule(s) applied).</source>
        <translation>
            <numerusform>Regel erfüllt (%n Regel angewendet).</numerusform>
            <numerusform>Alle Regeln erfüllt (%n Regeln angewendet).</numerusform>
        </translation>
    </message>
    <message>
        <source>Cyl # %1</source>
        <translation>Zyl. Nr. %1</translation>
    </message>
    <message>
        <source>%1 bar</source>
        <translation>%1 bar</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>nicht gemessen</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Streuung</translation>
    </message>
    <message>
        <source>No cylinder was measured.</source>
        <translation>Es wurde kein Zylinder gemessen.</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Spitze</translation>
    </message>
    <message>
        <source>#%1</source>
        <translation>#%1</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Tiefstwert</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Stable level</source>
        <translation>Stabiler Wert</translation>
    </message>
    <message>
        <source>Stable for</source>
        <translation>Stabil über</translation>
    </message>
    <message numerus="yes">
        <source>%n sample(s)</source>
        <translation>
            <numerusform>%n Messwert</numerusform>
            <numerusform>%n Messwerte</numerusform>
        </translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>No rule applies: a curve is judged by the limits or the reference curve of the vehicle&apos;s engine code (see the history).</source>
        <translation>Keine Regel greift: eine Kurve wird nach den Grenzwerten oder der Referenzkurve des Motorcodes des Fahrzeugs beurteilt (siehe Verlauf).</translation>
    </message>
</context>
<context>
    <name>EngineLimitsDialog</name>
    <message>
        <source>not set</source>
        <translation>nicht gesetzt</translation>
    </message>
    <message>
        <source>Engine limits</source>
        <translation>Motorgrenzwerte</translation>
    </message>
    <message>
        <source>Compression (bar)</source>
        <translation>Kompression (bar)</translation>
    </message>
    <message>
        <source>Lowest cylinder</source>
        <translation>Niedrigster Zylinder</translation>
    </message>
    <message>
        <source>Highest minus lowest</source>
        <translation>Höchster minus niedrigster</translation>
    </message>
    <message>
        <source>Lowest &amp;cylinder at least</source>
        <translation>Niedrigster &amp;Zylinder mindestens</translation>
    </message>
    <message>
        <source>Highest minus lowest at &amp;most</source>
        <translation>Höchster minus niedrigster &amp;höchstens</translation>
    </message>
    <message>
        <source>Curves (in the test&apos;s unit)</source>
        <translation>Kurven (in der Einheit des Tests)</translation>
    </message>
    <message>
        <source>Peak at least</source>
        <translation>Spitze mindestens</translation>
    </message>
    <message>
        <source>Peak at most</source>
        <translation>Spitze höchstens</translation>
    </message>
    <message>
        <source>Stable level at least</source>
        <translation>Stabiler Wert mindestens</translation>
    </message>
    <message>
        <source>Stable level at most</source>
        <translation>Stabiler Wert höchstens</translation>
    </message>
    <message>
        <source>Empty fields keep the default rules. A test keeps the verdict it was given; new limits judge the readings to come.</source>
        <translation>Leere Felder behalten die Standardregeln. Ein Test behält die Bewertung, die er erhalten hat; neue Grenzwerte bewerten die kommenden Messungen.</translation>
    </message>
    <message>
        <source>&amp;Engine code</source>
        <translation>&amp;Motorkennbuchstaben</translation>
    </message>
    <message>
        <source>Give the engine code these limits are for.</source>
        <translation>Geben Sie die Motorkennbuchstaben an, für die diese Grenzwerte gelten.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a limit (a number from 0 to 9999, or empty).</source>
        <translation>%1: „%2“ ist kein Grenzwert (eine Zahl von 0 bis 9999 oder leer).</translation>
    </message>
    <message>
        <source>The limits were not kept: %1</source>
        <translation>Die Grenzwerte wurden nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>Reading the limits ...</source>
        <translation>Grenzwerte werden gelesen ...</translation>
    </message>
    <message>
        <source>The limits could not be read: %1</source>
        <translation>Die Grenzwerte konnten nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Saving the limits ...</source>
        <translation>Grenzwerte werden gespeichert ...</translation>
    </message>
</context>
<context>
    <name>FlashSequence</name>
    <message>
        <source>the tester did not answer in time</source>
        <translation>das Prüfgerät hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <source>the connection to the tester was lost during the update</source>
        <translation>die Verbindung zum Prüfgerät ist während der Aktualisierung abgebrochen</translation>
    </message>
</context>
<context>
    <name>HistoryForm</name>
    <message>
        <source>no vehicle</source>
        <translation>kein Fahrzeug</translation>
    </message>
    <message>
        <source>Compare tests</source>
        <translation>Prüfungen vergleichen</translation>
    </message>
    <message>
        <source>Select two or more tests of one sort: compression tests, or curves of one kind.</source>
        <translation>Zwei oder mehr Prüfungen einer Art auswählen: Kompressionsprüfungen oder Kurven derselben Art.</translation>
    </message>
    <message>
        <source>Compression (bar)</source>
        <translation>Kompression (bar)</translation>
    </message>
    <message>
        <source>Pressure curves (%1)</source>
        <translation>Druckkurven (%1)</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Messpunkt</translation>
    </message>
    <message>
        <source>Test history</source>
        <translation>Prüfungsverlauf</translation>
    </message>
    <message>
        <source>Search plate, customer, notes</source>
        <translation>Kennzeichen, Kunde, Notizen suchen</translation>
    </message>
    <message>
        <source>All tests</source>
        <translation>Alle Prüfungen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>The history cannot be shown: %1</source>
        <translation>Der Verlauf kann nicht angezeigt werden: %1</translation>
    </message>
    <message>
        <source>Shown read-only: %1</source>
        <translation>Nur lesend angezeigt: %1</translation>
    </message>
    <message>
        <source>Shared history on %1</source>
        <translation>Gemeinsamer Verlauf auf %1</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>Der Verlauf kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>This test cannot be read: %1</source>
        <translation>Diese Prüfung kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>it is gone.</source>
        <translation>sie ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>%1, %2 (tester firmware %3, program %4)</source>
        <translation>%1, %2 (Firmware des Prüfgeräts %3, Programm %4)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Compression analysis&lt;/b&gt; (each cylinder against the highest; below %1 % is flagged)</source>
        <translation>&lt;b&gt;Kompressionsanalyse&lt;/b&gt; (jeder Zylinder gegenüber dem höchsten; unter %1 % markiert)</translation>
    </message>
    <message>
        <source>Cyl # %1</source>
        <translation>Zyl. # %1</translation>
    </message>
    <message>
        <source>low</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>The vehicle details could not be saved: %1</source>
        <translation>Die Fahrzeugdaten konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The report could not be opened.<byte value="xd"/>
</source>
        <translation>Der Bericht konnte nicht geöffnet werden.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The report could not be saved.<byte value="xd"/>
</source>
        <translation>Der Bericht konnte nicht gespeichert werden.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Save the report as PDF</source>
        <translation>Bericht als PDF speichern</translation>
    </message>
    <message>
        <source>The tests could not be exported to %1.</source>
        <translation>Die Prüfungen konnten nicht nach %1 exportiert werden.</translation>
    </message>
    <message>
        <source>Export the selected tests</source>
        <translation>Ausgewählte Prüfungen exportieren</translation>
    </message>
    <message>
        <source>The chart could not be saved as %1.</source>
        <translation>Das Diagramm konnte nicht als %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Save the chart as PNG</source>
        <translation>Diagramm als PNG speichern</translation>
    </message>
    <message>
        <source>Save the chart as SVG</source>
        <translation>Diagramm als SVG speichern</translation>
    </message>
    <message>
        <source>Delete this test and its vehicle details for good?</source>
        <translation>Diese Prüfung und ihre Fahrzeugdaten endgültig löschen?</translation>
    </message>
    <message>
        <source>Delete these %1 tests and their vehicle details for good?</source>
        <translation>Diese %1 Prüfungen und ihre Fahrzeugdaten endgültig löschen?</translation>
    </message>
    <message>
        <source>The tests could not be deleted: %1</source>
        <translation>Die Prüfungen konnten nicht gelöscht werden: %1</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;Von</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;Bis</translation>
    </message>
    <message>
        <source>Save &amp;details</source>
        <translation>&amp;Daten speichern</translation>
    </message>
    <message>
        <source>Registration &amp;plate</source>
        <translation>&amp;Kennzeichen</translation>
    </message>
    <message>
        <source>&amp;VIN</source>
        <translation>&amp;FIN</translation>
    </message>
    <message>
        <source>&amp;Make and model</source>
        <translation>Marke und &amp;Modell</translation>
    </message>
    <message>
        <source>M&amp;ileage</source>
        <translation>Kilometer&amp;stand</translation>
    </message>
    <message>
        <source>C&amp;ustomer</source>
        <translation>K&amp;unde</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Notizen</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>Be&amp;richt</translation>
    </message>
    <message>
        <source>&amp;Save PDF</source>
        <translation>&amp;PDF speichern</translation>
    </message>
    <message>
        <source>E&amp;xport CSV</source>
        <translation>CSV e&amp;xportieren</translation>
    </message>
    <message>
        <source>Save PN&amp;G</source>
        <translation>PN&amp;G speichern</translation>
    </message>
    <message>
        <source>S&amp;ave SVG</source>
        <translation>SVG spe&amp;ichern</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>V&amp;ergleichen</translation>
    </message>
    <message>
        <source>D&amp;elete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>The engine code selects the engine&apos;s limits and reference curves.</source>
        <translation>Der Motorcode wählt die Grenzwerte und Referenzkurven des Motors.</translation>
    </message>
    <message>
        <source>Engine c&amp;ode</source>
        <translation>Motor&amp;code</translation>
    </message>
    <message>
        <source>Mark as reference</source>
        <translation>Als Referenz markieren</translation>
    </message>
    <message>
        <source>Opening the shared history on %1 ...</source>
        <translation>Gemeinsamer Verlauf auf %1 wird geöffnet ...</translation>
    </message>
    <message>
        <source>This curve is the reference for engine %1.</source>
        <translation>Diese Kurve ist die Referenz für Motor %1.</translation>
    </message>
    <message>
        <source>Grey: the reference for engine %1 (test of %2).</source>
        <translation>Grau: die Referenz für Motor %1 (Prüfung vom %2).</translation>
    </message>
    <message>
        <source>Judged now: kept without a verdict.</source>
        <translation>Jetzt beurteilt: ohne Befund gespeichert.</translation>
    </message>
    <message>
        <source>Unmark reference</source>
        <translation>Referenz aufheben</translation>
    </message>
    <message>
        <source>Only a curve can be a reference.</source>
        <translation>Nur eine Kurve kann Referenz sein.</translation>
    </message>
    <message>
        <source>Enter the vehicle&apos;s engine code first: a reference is kept per engine code.</source>
        <translation>Zuerst den Motorcode des Fahrzeugs eingeben: eine Referenz wird je Motorcode gespeichert.</translation>
    </message>
    <message>
        <source>A new curve of this kind for engine %1 is drawn over this one in grey.</source>
        <translation>Eine neue Kurve dieser Art für Motor %1 wird grau über diese gezeichnet.</translation>
    </message>
    <message>
        <source>The reference could not be changed: %1</source>
        <translation>Die Referenz konnte nicht geändert werden: %1</translation>
    </message>
    <message>
        <source>&amp;Limits...</source>
        <translation>Gren&amp;zwerte...</translation>
    </message>
    <message>
        <source>The workshop&apos;s own limits for this engine code</source>
        <translation>Die eigenen Grenzwerte der Werkstatt für diese Motorkennbuchstaben</translation>
    </message>
    <message>
        <source>the history cannot be written now.</source>
        <translation>der Verlauf kann gerade nicht beschrieben werden.</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Vehicle &amp;history</source>
        <translation>Fahrzeug&amp;historie</translation>
    </message>
    <message>
        <source>Reference: %1</source>
        <translation>Referenz: %1</translation>
    </message>
    <message>
        <source>Reading the history ...</source>
        <translation>Verlauf wird gelesen ...</translation>
    </message>
    <message>
        <source>Reading the test ...</source>
        <translation>Prüfung wird gelesen ...</translation>
    </message>
    <message>
        <source>Deleting ...</source>
        <translation>Wird gelöscht ...</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Fahrzeug</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
</context>
<context>
    <name>KeptTest</name>
    <message>
        <source>lowest %1 bar (cyl %2), highest %3 bar (cyl %4)</source>
        <translation>niedrigster %1 bar (Zyl. %2), höchster %3 bar (Zyl. %4)</translation>
    </message>
    <message>
        <source>no samples</source>
        <translation>keine Messpunkte</translation>
    </message>
    <message>
        <source>peak %1 %2, %3 samples</source>
        <translation>Spitze %1 %2, %3 Messpunkte</translation>
    </message>
</context>
<context>
    <name>ReportSettings</name>
    <message>
        <source>Output Options</source>
        <translation>Ausgabeoptionen</translation>
    </message>
    <message>
        <source>Report Status</source>
        <translation>Berichtsstatus</translation>
    </message>
    <message>
        <source>Report Preview</source>
        <translation>Berichtsvorschau</translation>
    </message>
    <message>
        <source>Generating page %p</source>
        <translation>Seite %p wird erzeugt</translation>
    </message>
    <message>
        <source>Printing page %p</source>
        <translation>Seite %p wird gedruckt</translation>
    </message>
    <message>
        <source>Adobe Acrobat (PDF)</source>
        <translation>Adobe Acrobat (PDF)</translation>
    </message>
</context>
<context>
    <name>ReportSystem</name>
    <message>
        <source>The report could not be saved.<byte value="xd"/>
</source>
        <translation>Der Bericht konnte nicht gespeichert werden.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The report could not be generated:<byte value="xd"/>
</source>
        <translation>Der Bericht konnte nicht erzeugt werden:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation>„%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not be started.</source>
        <translation>Der Drucker „%1“ konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the report.</source>
        <translation>Der Drucker „%1“ hat den Bericht nicht angenommen.</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>Es ist kein Drucker installiert.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not available.</source>
        <translation>Der Drucker „%1“ ist nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>ReportTemplate</name>
    <message>
        <source>COMPRESSION TEST</source>
        <translation>KOMPRESSIONSPRÜFUNG</translation>
    </message>
    <message>
        <source>HIGH PRESSURE COMMON RAIL</source>
        <translation>COMMON-RAIL-HOCHDRUCK</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The update server &quot;%1&quot; is not an address: give a host name or IP address, with &quot;:port&quot; if it is not 21 (an IPv6 address in brackets).</source>
        <translation>Der Update-Server „%1“ ist keine Adresse: Geben Sie einen Hostnamen oder eine IP-Adresse an, mit „:Port“, wenn es nicht 21 ist (eine IPv6-Adresse in eckigen Klammern).</translation>
    </message>
    <message>
        <source>The public key is not a minisign public key (the base64 line of its .pub file).</source>
        <translation>Der öffentliche Schlüssel ist kein öffentlicher minisign-Schlüssel (die Base64-Zeile seiner .pub-Datei).</translation>
    </message>
    <message>
        <source>The CA file &quot;%1&quot; does not exist.</source>
        <translation>Die CA-Datei „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>The user name and the password must be one line each.</source>
        <translation>Benutzername und Passwort müssen jeweils eine Zeile sein.</translation>
    </message>
    <message>
        <source>The history database &quot;%1&quot; is not a PostgreSQL address: postgresql://user@host:port/database.</source>
        <translation>Die Verlaufsdatenbank „%1“ ist keine PostgreSQL-Adresse: postgresql://benutzer@host:port/datenbank.</translation>
    </message>
    <message>
        <source>The history database &quot;%1&quot; is a folder: give a file.</source>
        <translation>Die Verlaufsdatenbank „%1“ ist ein Ordner: Geben Sie eine Datei an.</translation>
    </message>
    <message>
        <source>The compression warning must be between 0 and 100 %.</source>
        <translation>Die Kompressionswarnung muss zwischen 0 und 100 % liegen.</translation>
    </message>
    <message>
        <source>The report layout must be &quot;standard&quot; or &quot;workshop&quot;.</source>
        <translation>Das Berichtslayout muss „standard“ oder „workshop“ sein.</translation>
    </message>
    <message>
        <source>The theme must be &quot;system&quot;, &quot;light&quot; or &quot;dark&quot;.</source>
        <translation>Das Design muss „system“, „light“ oder „dark“ sein.</translation>
    </message>
    <message>
        <source>The logo must be a PNG or SVG file.</source>
        <translation>Das Logo muss eine PNG- oder SVG-Datei sein.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; does not exist.</source>
        <translation>Das Logo „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>The workshop&apos;s name, phone and technician must be one line each.</source>
        <translation>Name, Telefon und Techniker der Werkstatt müssen jeweils eine Zeile sein.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; is larger than 8 MB.</source>
        <translation>Das Logo „%1“ ist größer als 8 MB.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; cannot be read: %2</source>
        <translation>Das Logo „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made.</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The logo cannot be copied to &quot;%1&quot;: %2</source>
        <translation>Das Logo kann nicht nach „%1“ kopiert werden: %2</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Workshop (on the workshop report)</source>
        <translation>Werkstatt (im Werkstattbericht)</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>A&amp;ddress:</source>
        <translation>A&amp;dresse:</translation>
    </message>
    <message>
        <source>&amp;Phone:</source>
        <translation>Tele&amp;fon:</translation>
    </message>
    <message>
        <source>PNG or SVG file</source>
        <translation>PNG- oder SVG-Datei</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>L&amp;ogo:</source>
        <translation>L&amp;ogo:</translation>
    </message>
    <message>
        <source>&amp;Technician:</source>
        <translation>&amp;Techniker:</translation>
    </message>
    <message>
        <source>Reports and verdicts</source>
        <translation>Berichte und Bewertungen</translation>
    </message>
    <message>
        <source>Standard report</source>
        <translation>Standardbericht</translation>
    </message>
    <message>
        <source>Workshop report</source>
        <translation>Werkstattbericht</translation>
    </message>
    <message>
        <source>Report la&amp;yout:</source>
        <translation>&amp;Berichtslayout:</translation>
    </message>
    <message>
        <source> % of the highest</source>
        <translation> % des höchsten</translation>
    </message>
    <message>
        <source>Compression warnin&amp;g below:</source>
        <translation>&amp;Kompressionswarnung unter:</translation>
    </message>
    <message>
        <source>Update server</source>
        <translation>Update-Server</translation>
    </message>
    <message>
        <source>host or host:port; empty: no update check</source>
        <translation>Host oder Host:Port; leer: keine Suche nach Updates</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Server:</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>O&amp;rdner:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>Ben&amp;utzer:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>Pass&amp;wort:</translation>
    </message>
    <message>
        <source>Use T&amp;LS (certificate checked)</source>
        <translation>T&amp;LS verwenden (Zertifikat geprüft)</translation>
    </message>
    <message>
        <source>empty: the system&apos;s certificates</source>
        <translation>leer: die Zertifikate des Systems</translation>
    </message>
    <message>
        <source>&amp;CA file:</source>
        <translation>&amp;CA-Datei:</translation>
    </message>
    <message>
        <source>the base64 line of the minisign .pub file</source>
        <translation>die Base64-Zeile der .pub-Datei von minisign</translation>
    </message>
    <message>
        <source>Public &amp;key:</source>
        <translation>Öffentlicher Schl&amp;üssel:</translation>
    </message>
    <message>
        <source>History and program</source>
        <translation>Verlauf und Programm</translation>
    </message>
    <message>
        <source>empty: the history file in the user&apos;s data folder; or postgresql://user@host/database</source>
        <translation>leer: die Verlaufsdatei im Datenordner des Benutzers; oder postgresql://benutzer@host/datenbank</translation>
    </message>
    <message>
        <source>&amp;History database:</source>
        <translation>&amp;Verlaufsdatenbank:</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Die Sprache des Desktops</translation>
    </message>
    <message>
        <source>L&amp;anguage:</source>
        <translation>Spr&amp;ache:</translation>
    </message>
    <message>
        <source>The desktop&apos;s</source>
        <translation>Wie der Desktop</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Th&amp;eme:</source>
        <translation>&amp;Erscheinungsbild:</translation>
    </message>
    <message>
        <source>Language, theme, update server and history database take effect at the next start.</source>
        <translation>Sprache, Erscheinungsbild, Update-Server und Verlaufsdatenbank gelten ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;.</source>
        <translation>Die Einstellungen konnten nicht in „%1“ gespeichert werden.</translation>
    </message>
    <message>
        <source>Choose the workshop&apos;s logo</source>
        <translation>Logo der Werkstatt auswählen</translation>
    </message>
    <message>
        <source>Pictures (*.png *.svg)</source>
        <translation>Bilder (*.png *.svg)</translation>
    </message>
    <message>
        <source>Choose the CA certificates</source>
        <translation>CA-Zertifikate auswählen</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt);;All files (*)</source>
        <translation>Zertifikate (*.pem *.crt);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Vexa 2751K pressure tester</source>
        <translation>Vexa 2751K Druckprüfgerät</translation>
    </message>
    <message>
        <source>Select function</source>
        <translation>Funktion wählen</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>Read EEPROM</source>
        <translation>EEPROM lesen</translation>
    </message>
    <message>
        <source>Progress...[%d%%]</source>
        <translation>Fortschritt...[%d%%]</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>2751K connected</source>
        <translation>2751K angeschlossen</translation>
    </message>
    <message>
        <source>Waiting for device ....</source>
        <translation>Warten auf Gerät ....</translation>
    </message>
    <message>
        <source>2751K in bootloader mode (left to the updater)</source>
        <translation>2751K im Bootloader-Modus (dem Aktualisierungsprogramm überlassen)</translation>
    </message>
    <message>
        <source>2751K found but cannot be opened</source>
        <translation>2751K gefunden, kann aber nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The 2751K tester</source>
        <translation>Das Prüfgerät 2751K</translation>
    </message>
    <message>
        <source>The tester sent a reply that could not be read.<byte value="xd"/>
Please try again.</source>
        <translation>Das Prüfgerät hat eine unlesbare Antwort gesendet.<byte value="xd"/>
Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>No data has been received!<byte value="xd"/>
Select USB&gt;PC function in 2751K</source>
        <translation>Es wurden keine Daten empfangen!<byte value="xd"/>
Am 2751K die Funktion USB&gt;PC wählen</translation>
    </message>
    <message>
        <source>Kept tests (Ctrl+H)</source>
        <translation>Gespeicherte Prüfungen (Strg+H)</translation>
    </message>
    <message>
        <source>This reading could not be kept in the test history: %1<byte value="xd"/>
It can still be reported and printed as usual.</source>
        <translation>Diese Messung konnte nicht im Prüfungsverlauf gespeichert werden: %1<byte value="xd"/>
Sie kann trotzdem wie gewohnt als Bericht ausgegeben und gedruckt werden.</translation>
    </message>
    <message>
        <source>Option not available, 2751K firmware must be updated to enable this function.</source>
        <translation>Option nicht verfügbar: Die Firmware des 2751K muss aktualisiert werden, um diese Funktion zu nutzen.</translation>
    </message>
    <message>
        <source>No data available !</source>
        <translation>Keine Daten vorhanden!</translation>
    </message>
    <message>
        <source>The curve download has stopped: %1.<byte value="xd"/>
Select USB&gt;PC function in 2751K and read the data again.</source>
        <translation>Das Herunterladen der Kurve wurde abgebrochen: %1.<byte value="xd"/>
Am 2751K die Funktion USB&gt;PC wählen und die Daten erneut lesen.</translation>
    </message>
    <message>
        <source>The report could not be opened.<byte value="xd"/>
</source>
        <translation>Der Bericht konnte nicht geöffnet werden.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The report could not be saved.<byte value="xd"/>
</source>
        <translation>Der Bericht konnte nicht gespeichert werden.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>H&amp;ome</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Read data</source>
        <translation>Daten &amp;lesen</translation>
    </message>
    <message>
        <source>Re&amp;port</source>
        <translation>&amp;Bericht</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Verlauf</translation>
    </message>
    <message>
        <source>Read the selected test from the tester (F5)</source>
        <translation>Die gewählte Prüfung aus dem Prüfgerät lesen (F5)</translation>
    </message>
    <message>
        <source>Preview, print or save the report (Ctrl+P)</source>
        <translation>Bericht ansehen, drucken oder speichern (Strg+P)</translation>
    </message>
    <message>
        <source>Back to the start view (Alt+Home)</source>
        <translation>Zurück zur Startansicht (Alt+Pos1)</translation>
    </message>
    <message>
        <source>Tester connection</source>
        <translation>Verbindung zum Prüfgerät</translation>
    </message>
    <message>
        <source>Tester state</source>
        <translation>Zustand des Prüfgeräts</translation>
    </message>
    <message>
        <source>Program version</source>
        <translation>Programmversion</translation>
    </message>
    <message>
        <source>%1, cylinders in bar: %2</source>
        <translation>%1, Zylinder in bar: %2</translation>
    </message>
    <message>
        <source>%1: peak %2 %3, lowest %4 %3, %5 samples</source>
        <translation>%1: Spitze %2 %3, niedrigster Wert %4 %3, %5 Messpunkte</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Update from folder...</source>
        <translation>Aus Ordner aktualisieren...</translation>
    </message>
    <message>
        <source>Folder with the update files</source>
        <translation>Ordner mit den Aktualisierungsdateien</translation>
    </message>
    <message>
        <source>Restore previous version</source>
        <translation>Vorherige Version wiederherstellen</translation>
    </message>
    <message>
        <source>From the folder:</source>
        <translation>Aus dem Ordner:</translation>
    </message>
    <message>
        <source>The folder holds nothing newer than this program and the tester.</source>
        <translation>Der Ordner enthält nichts Neueres als dieses Programm und das Prüfgerät.</translation>
    </message>
    <message>
        <source>2751K in bootloader mode: no firmware on this PC to restore it; use Tools &gt; Update from folder... with the update files</source>
        <translation>2751K im Bootloader-Modus: keine Firmware auf diesem PC, um es wiederherzustellen; Werkzeuge &gt; Aus Ordner aktualisieren... mit den Aktualisierungsdateien verwenden</translation>
    </message>
    <message>
        <source>Tester in bootloader mode</source>
        <translation>Prüfgerät im Bootloader-Modus</translation>
    </message>
    <message>
        <source>The 2751K is in bootloader mode: its firmware was not completely written.

Restore firmware %1, kept on this PC from an earlier update?

(Or choose No and use Tools &gt; Update from folder... with the update files.)</source>
        <translation>Das 2751K ist im Bootloader-Modus: seine Firmware wurde nicht vollständig geschrieben.

Firmware %1 wiederherstellen, die von einer früheren Aktualisierung auf diesem PC gespeichert ist?

(Oder Nein wählen und Werkzeuge &gt; Aus Ordner aktualisieren... mit den Aktualisierungsdateien verwenden.)</translation>
    </message>
    <message>
        <source>The updater could not be started; see the log.</source>
        <translation>Das Aktualisierungsprogramm konnte nicht gestartet werden; siehe Protokoll.</translation>
    </message>
    <message>
        <source>Back up history...</source>
        <translation>Verlauf sichern...</translation>
    </message>
    <message>
        <source>Back up history</source>
        <translation>Verlauf sichern</translation>
    </message>
    <message>
        <source>History copies (*.sqlite)</source>
        <translation>Sicherungen des Verlaufs (*.sqlite)</translation>
    </message>
    <message>
        <source>Restore history...</source>
        <translation>Verlauf wiederherstellen...</translation>
    </message>
    <message>
        <source>Restore history</source>
        <translation>Verlauf wiederherstellen</translation>
    </message>
    <message>
        <source>History copies (*.sqlite);;All files (*)</source>
        <translation>Sicherungen des Verlaufs (*.sqlite);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>This history is kept on the PostgreSQL server %1. Back it up and restore it with the server&apos;s own tools (pg_dump and pg_restore).</source>
        <translation>Dieser Verlauf liegt auf dem PostgreSQL-Server %1. Sicherung und Wiederherstellung erfolgen mit den Werkzeugen des Servers (pg_dump und pg_restore).</translation>
    </message>
    <message>
        <source>The history could not be backed up: %1</source>
        <translation>Der Verlauf konnte nicht gesichert werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>The history was backed up: %n test(s) in %1.</source>
        <translation>
            <numerusform>Verlauf gesichert: %n Prüfung in %1.</numerusform>
            <numerusform>Verlauf gesichert: %n Prüfungen in %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace every test in the history with the tests in %1?<byte value="xd"/>
The copy is checked first; if anything is wrong the history stays as it is.</source>
        <translation>Alle Prüfungen im Verlauf durch die Prüfungen aus %1 ersetzen?<byte value="xd"/>
Die Sicherung wird zuerst geprüft; stimmt etwas nicht, bleibt der Verlauf, wie er ist.</translation>
    </message>
    <message>
        <source>The history was not restored and is as it was: %1</source>
        <translation>Der Verlauf wurde nicht wiederhergestellt und ist unverändert: %1</translation>
    </message>
    <message numerus="yes">
        <source>The history was restored: %n test(s).</source>
        <translation>
            <numerusform>Verlauf wiederhergestellt: %n Prüfung.</numerusform>
            <numerusform>Verlauf wiederhergestellt: %n Prüfungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Checking the copy ...</source>
        <translation>Kopie wird geprüft ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancelling ...</source>
        <translation>Wird abgebrochen ...</translation>
    </message>
    <message numerus="yes">
        <source>Checking the copy: %1 of %n test(s) read.</source>
        <translation>
            <numerusform>Kopie wird geprüft: %1 von %n Prüfung gelesen.</numerusform>
            <numerusform>Kopie wird geprüft: %1 von %n Prüfungen gelesen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPrincipal</name>
    <message>
        <source>2751K software updater</source>
        <translation>2751K Software-Aktualisierung</translation>
    </message>
    <message>
        <source>The 2751K tester in bootloader mode</source>
        <translation>Das Prüfgerät 2751K im Bootloader-Modus</translation>
    </message>
    <message>
        <source>the firmware file cannot be used (%1)</source>
        <translation>die Firmware-Datei ist nicht verwendbar (%1)</translation>
    </message>
    <message>
        <source>Update failed: %1.</source>
        <translation>Aktualisierung fehlgeschlagen: %1.</translation>
    </message>
</context>
<context>
    <name>TestKind</name>
    <message>
        <source>Petrol Compression</source>
        <translation>Kompression Benzin</translation>
    </message>
    <message>
        <source>Diesel Compression</source>
        <translation>Kompression Diesel</translation>
    </message>
    <message>
        <source>High pressure common rail</source>
        <translation>Common-Rail-Hochdruck</translation>
    </message>
    <message>
        <source>Common rail high pressure (Bar)</source>
        <translation>Common-Rail-Hochdruck (Bar)</translation>
    </message>
    <message>
        <source>Turbo pressure</source>
        <translation>Ladedruck</translation>
    </message>
    <message>
        <source>Turbo pressure (mBar)</source>
        <translation>Ladedruck (mBar)</translation>
    </message>
    <message>
        <source>TURBO PRESSURE</source>
        <translation>LADEDRUCK</translation>
    </message>
    <message>
        <source>FSI Pressure (Bar)</source>
        <translation>FSI-Druck (Bar)</translation>
    </message>
    <message>
        <source>FSI PRESSURE</source>
        <translation>FSI-DRUCK</translation>
    </message>
    <message>
        <source>TDI Pressure (Bar)</source>
        <translation>TDI-Druck (Bar)</translation>
    </message>
    <message>
        <source>TDI PRESSURE</source>
        <translation>TDI-DRUCK</translation>
    </message>
</context>
<context>
    <name>VehicleDialog</name>
    <message>
        <source>Vehicle</source>
        <translation>Fahrzeug</translation>
    </message>
    <message>
        <source>The engine code selects the engine&apos;s limits and reference curves.</source>
        <translation>Der Motorcode wählt die Grenzwerte und Referenzkurven des Motors.</translation>
    </message>
    <message>
        <source>last visit: %1</source>
        <translation>letzter Besuch: %1</translation>
    </message>
    <message>
        <source>Phone or e-mail of the customer</source>
        <translation>Telefon oder E-Mail des Kunden</translation>
    </message>
    <message>
        <source>Notes of this visit, kept with its readings</source>
        <translation>Notizen zu diesem Besuch, mit seinen Messungen gespeichert</translation>
    </message>
    <message>
        <source>Registration &amp;plate</source>
        <translation>&amp;Kennzeichen</translation>
    </message>
    <message>
        <source>&amp;VIN</source>
        <translation>&amp;FIN</translation>
    </message>
    <message>
        <source>&amp;Make and model</source>
        <translation>Marke und &amp;Modell</translation>
    </message>
    <message>
        <source>&amp;Engine code</source>
        <translation>Motor&amp;code</translation>
    </message>
    <message>
        <source>M&amp;ileage now (km)</source>
        <translation>Kilometer&amp;stand jetzt (km)</translation>
    </message>
    <message>
        <source>C&amp;ustomer</source>
        <translation>K&amp;unde</translation>
    </message>
    <message>
        <source>C&amp;ontact</source>
        <translation>Kon&amp;takt</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Notizen</translation>
    </message>
</context>
<context>
    <name>VehicleStrip</name>
    <message>
        <source>last visit %1</source>
        <translation>letzter Besuch %1</translation>
    </message>
    <message>
        <source>Pl&amp;ate</source>
        <translation>&amp;Kennzeichen</translation>
    </message>
    <message>
        <source>no vehicle</source>
        <translation>kein Fahrzeug</translation>
    </message>
    <message>
        <source>The vehicle being tested: every reading is kept with it</source>
        <translation>Das Fahrzeug in Prüfung: jede Messung wird mit ihm gespeichert</translation>
    </message>
    <message>
        <source>Registration plate</source>
        <translation>Kennzeichen</translation>
    </message>
    <message>
        <source>Current vehicle</source>
        <translation>Aktuelles Fahrzeug</translation>
    </message>
    <message>
        <source>&amp;Vehicle...</source>
        <translation>&amp;Fahrzeug...</translation>
    </message>
    <message>
        <source>VIN, make and model, engine code, mileage, customer and notes</source>
        <translation>FIN, Marke und Modell, Motorcode, Kilometerstand, Kunde und Notizen</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Start with the next vehicle: the readings that follow are kept without this one</source>
        <translation>Mit dem nächsten Fahrzeug beginnen: die folgenden Messungen werden ohne dieses gespeichert</translation>
    </message>
    <message>
        <source>No vehicle: readings are kept without one</source>
        <translation>Kein Fahrzeug: Messungen werden ohne Fahrzeug gespeichert</translation>
    </message>
    <message>
        <source>Vehicle... for its other details</source>
        <translation>Fahrzeug... für die übrigen Angaben</translation>
    </message>
</context>
<context>
    <name>VehicleView</name>
    <message>
        <source>Vehicle</source>
        <translation>Fahrzeug</translation>
    </message>
    <message>
        <source>The engine code selects the engine&apos;s limits and reference curves.</source>
        <translation>Der Motorcode wählt die Grenzwerte und Referenzkurven des Motors.</translation>
    </message>
    <message>
        <source>&amp;Save details</source>
        <translation>&amp;Daten speichern</translation>
    </message>
    <message>
        <source>Registration &amp;plate</source>
        <translation>&amp;Kennzeichen</translation>
    </message>
    <message>
        <source>&amp;VIN</source>
        <translation>&amp;FIN</translation>
    </message>
    <message>
        <source>&amp;Make and model</source>
        <translation>Marke und &amp;Modell</translation>
    </message>
    <message>
        <source>&amp;Engine code</source>
        <translation>Motor&amp;code</translation>
    </message>
    <message>
        <source>C&amp;ustomer</source>
        <translation>K&amp;unde</translation>
    </message>
    <message>
        <source>C&amp;ontact</source>
        <translation>Kon&amp;takt</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Notizen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation>Kilometerstand</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>&amp;Report of this visit</source>
        <translation>Be&amp;richt dieses Besuchs</translation>
    </message>
    <message>
        <source>&amp;Trend of</source>
        <translation>&amp;Verlauf von</translation>
    </message>
    <message>
        <source>Reading the vehicle&apos;s tests ...</source>
        <translation>Die Prüfungen des Fahrzeugs werden gelesen ...</translation>
    </message>
    <message>
        <source>The vehicle cannot be shown: %1</source>
        <translation>Das Fahrzeug kann nicht angezeigt werden: %1</translation>
    </message>
    <message>
        <source>Shown read-only: %1</source>
        <translation>Nur lesend angezeigt: %1</translation>
    </message>
    <message>
        <source>the history was made by a newer program.</source>
        <translation>der Verlauf wurde von einem neueren Programm angelegt.</translation>
    </message>
    <message>
        <source>unknown test</source>
        <translation>unbekannte Prüfung</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>beschädigt</translation>
    </message>
    <message>
        <source>Vehicle without a plate</source>
        <translation>Fahrzeug ohne Kennzeichen</translation>
    </message>
    <message>
        <source>Vehicle %1</source>
        <translation>Fahrzeug %1</translation>
    </message>
    <message>
        <source>%1: each cylinder across visits (%2)</source>
        <translation>%1: jeder Zylinder über die Besuche (%2)</translation>
    </message>
    <message>
        <source>%1: peak across visits (%2)</source>
        <translation>%1: Spitze über die Besuche (%2)</translation>
    </message>
    <message>
        <source>Cyl %1</source>
        <translation>Zyl %1</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Spitze</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Kennzeichen</translation>
    </message>
    <message>
        <source>VIN</source>
        <translation>FIN</translation>
    </message>
    <message>
        <source>Make and model</source>
        <translation>Marke und Modell</translation>
    </message>
    <message>
        <source>Engine code</source>
        <translation>Motorcode</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Saving ...</source>
        <translation>Wird gespeichert ...</translation>
    </message>
    <message>
        <source>Another PC changed this vehicle meanwhile: its details are shown.</source>
        <translation>Ein anderer PC hat dieses Fahrzeug inzwischen geändert: seine Angaben werden angezeigt.</translation>
    </message>
    <message>
        <source>Vehicle changed meanwhile</source>
        <translation>Fahrzeug inzwischen geändert</translation>
    </message>
    <message>
        <source>Another PC has changed this vehicle since it was shown here. Its details are now:

%1

Save your changes over them?</source>
        <translation>Ein anderer PC hat dieses Fahrzeug geändert, seit es hier angezeigt wurde. Seine Angaben sind jetzt:

%1

Ihre Änderungen darüber speichern?</translation>
    </message>
    <message>
        <source>The vehicle details could not be saved: %1</source>
        <translation>Die Fahrzeugdaten konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>it is gone.</source>
        <translation>es ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Gespeichert.</translation>
    </message>
    <message>
        <source>This test was kept without a vehicle.</source>
        <translation>Diese Prüfung wurde ohne Fahrzeug gespeichert.</translation>
    </message>
    <message>
        <source>it is no longer in the history.</source>
        <translation>es ist nicht mehr im Verlauf.</translation>
    </message>
</context>
<context>
    <name>WorkshopReport</name>
    <message>
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Zylinder</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>bar</translation>
    </message>
    <message>
        <source>% of highest</source>
        <translation>% des höchsten</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>nicht gemessen</translation>
    </message>
    <message>
        <source>Spread: %1 bar</source>
        <translation>Differenz: %1 bar</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Spitze</translation>
    </message>
    <message>
        <source>%1 %2 (sample %3)</source>
        <translation>%1 %2 (Messpunkt %3)</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Messpunkte</translation>
    </message>
    <message>
        <source>Phone: %1</source>
        <translation>Telefon: %1</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Kennzeichen</translation>
    </message>
    <message>
        <source>VIN</source>
        <translation>FIN</translation>
    </message>
    <message>
        <source>Make and model</source>
        <translation>Marke und Modell</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation>Kilometerstand</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Techniker</translation>
    </message>
    <message>
        <source>Verdict: %1</source>
        <translation>Bewertung: %1</translation>
    </message>
    <message>
        <source>Every rule applied was met.</source>
        <translation>Alle angewandten Regeln sind erfüllt.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
</context>
<context>
    <name>vexa2751k</name>
    <message>
        <source>%1 belongs to another build</source>
        <translation>%1 gehört zu einem anderen Build</translation>
    </message>
    <message>
        <source>%1 is neither in %2 nor in %3</source>
        <translation>%1 ist weder in %2 noch in %3</translation>
    </message>
    <message>
        <source>read: PDF reports cannot be made: %1</source>
        <translation>read: PDF-Berichte können nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>to standard output</source>
        <translation>auf die Standardausgabe</translation>
    </message>
    <message>
        <source>%1: %2 needs a value (try &apos;vexa2751k %1 --help&apos;)</source>
        <translation>%1: %2 braucht einen Wert (siehe &apos;vexa2751k %1 --help&apos;)</translation>
    </message>
    <message>
        <source>%1: %2 given twice (try &apos;vexa2751k %1 --help&apos;)</source>
        <translation>%1: %2 zweimal angegeben (siehe &apos;vexa2751k %1 --help&apos;)</translation>
    </message>
    <message>
        <source>%1: unknown option %2 (try &apos;vexa2751k %1 --help&apos;)</source>
        <translation>%1: unbekannte Option %2 (siehe &apos;vexa2751k %1 --help&apos;)</translation>
    </message>
    <message>
        <source>devices: unexpected argument &apos;%1&apos; (try &apos;vexa2751k devices --help&apos;)</source>
        <translation>devices: unerwartetes Argument &apos;%1&apos; (siehe &apos;vexa2751k devices --help&apos;)</translation>
    </message>
    <message>
        <source>%1  %2  &quot;%3&quot;  </source>
        <translation>%1  %2  &quot;%3&quot;  </translation>
    </message>
    <message>
        <source>can be opened (ready for &apos;vexa2751k flash FILE&apos;)</source>
        <translation>kann geöffnet werden (bereit für &apos;vexa2751k flash FILE&apos;)</translation>
    </message>
    <message>
        <source>can be opened</source>
        <translation>kann geöffnet werden</translation>
    </message>
    <message>
        <source>cannot be opened: %1; fix: %2</source>
        <translation>kann nicht geöffnet werden: %1; Abhilfe: %2</translation>
    </message>
    <message>
        <source>no Vexa 2751K found (USB 04d8:f394, %1 devices): plug the tester in and turn it on</source>
        <translation>kein Vexa 2751K gefunden (USB 04d8:f394, %1 Geräte): Prüfgerät anstecken und einschalten</translation>
    </message>
    <message>
        <source>%1 found, none can be opened by this user (see above)</source>
        <translation>gefunden: %1; keines kann von diesem Benutzer geöffnet werden (siehe oben)</translation>
    </message>
    <message>
        <source>1 tester</source>
        <translation>1 Prüfgerät</translation>
    </message>
    <message>
        <source>%1 testers</source>
        <translation>%1 Prüfgeräte</translation>
    </message>
    <message>
        <source>stopping at the tester&apos;s next report ...</source>
        <translation>Anhalten beim nächsten Bericht des Prüfgeräts ...</translation>
    </message>
    <message>
        <source>interrupted before the tester was found; nothing was written</source>
        <translation>abgebrochen, bevor das Prüfgerät gefunden wurde; nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>Update failed: %1.%2</source>
        <translation>Aktualisierung fehlgeschlagen: %1.%2</translation>
    </message>
    <message>
        <source>flash: give one firmware file (try &apos;vexa2751k flash --help&apos;)</source>
        <translation>flash: eine Firmware-Datei angeben (siehe &apos;vexa2751k flash --help&apos;)</translation>
    </message>
    <message>
        <source>flash: --wait takes a number of seconds from 1 to 86400</source>
        <translation>flash: --wait erwartet eine Sekundenzahl von 1 bis 86400</translation>
    </message>
    <message>
        <source>%1: refused: %2</source>
        <translation>%1: abgelehnt: %2</translation>
    </message>
    <message>
        <source>Kept in the test history as test %1.</source>
        <translation>Im Prüfungsverlauf als Prüfung %1 gespeichert.</translation>
    </message>
    <message>
        <source>six cylinders in </source>
        <translation>sechs Zylinder in </translation>
    </message>
    <message>
        <source>pressure curve in </source>
        <translation>Druckkurve in </translation>
    </message>
    <message>
        <source> (firmware %1 or later)</source>
        <translation> (Firmware %1 oder neuer)</translation>
    </message>
    <message>
        <source>cannot open the log file %1: %2</source>
        <translation>die Protokolldatei %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>read: which test? </source>
        <translation>read: welche Prüfung? </translation>
    </message>
    <message>
        <source>read: one test only (try &apos;vexa2751k read --help&apos;)</source>
        <translation>read: nur eine Prüfung (siehe &apos;vexa2751k read --help&apos;)</translation>
    </message>
    <message>
        <source>read: unknown test &apos;%1&apos;: %2</source>
        <translation>read: unbekannte Prüfung &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>%1 samples, peak %2 %3</source>
        <translation>%1 Messpunkte, Spitze %2 %3</translation>
    </message>
    <message>
        <source>eeprom: unexpected argument &apos;%1&apos; (try &apos;vexa2751k eeprom --help&apos;)</source>
        <translation>eeprom: unerwartetes Argument &apos;%1&apos; (siehe &apos;vexa2751k eeprom --help&apos;)</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos; (try &apos;vexa2751k --help&apos;)</source>
        <translation>unbekannter Befehl &apos;%1&apos; (siehe &apos;vexa2751k --help&apos;)</translation>
    </message>
    <message>
        <source>the tester at %1 cannot be opened: %2; fix: %3</source>
        <translation>das Prüfgerät an %1 kann nicht geöffnet werden: %2; Abhilfe: %3</translation>
    </message>
    <message>
        <source>no tester found: plug the 2751K in, turn it on and select USB&gt;PC</source>
        <translation>kein Prüfgerät gefunden: 2751K anstecken, einschalten und USB&gt;PC wählen</translation>
    </message>
    <message>
        <source>No data has been received! Select USB&gt;PC function in 2751K</source>
        <translation>Es wurden keine Daten empfangen! Am 2751K die Funktion USB&gt;PC wählen</translation>
    </message>
    <message>
        <source>the tester sent a reply that could not be read: &quot;%1&quot;</source>
        <translation>das Prüfgerät hat eine unlesbare Antwort gesendet: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>interrupted before the reading was asked for; nothing was changed on the tester</source>
        <translation>abgebrochen, bevor die Messung angefordert wurde; am Prüfgerät wurde nichts geändert</translation>
    </message>
    <message>
        <source>No data available ! (the tester holds no such curve)</source>
        <translation>Keine Daten vorhanden! (das Prüfgerät hat keine solche Kurve)</translation>
    </message>
    <message>
        <source>interrupted before the EEPROM dump was asked for; nothing was changed on the tester</source>
        <translation>abgebrochen, bevor der EEPROM-Auszug angefordert wurde; am Prüfgerät wurde nichts geändert</translation>
    </message>
    <message>
        <source>reading the EEPROM (addresses 0 to %1) ...</source>
        <translation>EEPROM wird gelesen (Adressen 0 bis %1) ...</translation>
    </message>
    <message>
        <source> during the download (after sample %1 of %2)</source>
        <translation> während des Herunterladens (nach Messpunkt %1 von %2)</translation>
    </message>
    <message>
        <source> during the EEPROM dump</source>
        <translation> während des EEPROM-Auszugs</translation>
    </message>
    <message>
        <source>the tester was unplugged%1; plug it in again and repeat</source>
        <translation>das Prüfgerät wurde abgezogen%1; wieder anstecken und wiederholen</translation>
    </message>
    <message>
        <source>flash: --kept takes a firmware version number (try &apos;vexa2751k flash --help&apos;)</source>
        <translation>flash: --kept erwartet eine Firmware-Versionsnummer (siehe &apos;vexa2751k flash --help&apos;)</translation>
    </message>
    <message>
        <source>The history holds no limits for engine %1: the default limits apply.</source>
        <translation>Der Verlauf enthält keine Grenzwerte für Motor %1: es gelten die Standardgrenzwerte.</translation>
    </message>
    <message>
        <source>the reading could not be kept in the test history (%1): %2 (%3)</source>
        <translation>die Messung konnte nicht im Prüfungsverlauf gespeichert werden (%1): %2 (%3)</translation>
    </message>
    <message>
        <source>%1: %2 %</source>
        <translation>%1: %2 %</translation>
    </message>
    <message>
        <source>%1: not measured</source>
        <translation>%1: nicht gemessen</translation>
    </message>
    <message>
        <source>measures: lowest %1 bar (cylinder %2), highest %3 bar (cylinder %4), spread %5 bar</source>
        <translation>Messwerte: niedrigster %1 bar (Zylinder %2), höchster %3 bar (Zylinder %4), Streuung %5 bar</translation>
    </message>
    <message>
        <source>share of the highest: %1</source>
        <translation>Anteil am höchsten: %1</translation>
    </message>
    <message>
        <source>measures: peak %1 %2 at sample %3, lowest %4 %2, mean %5 %2, stable level %6 %2 over %7 samples</source>
        <translation>Messwerte: Spitze %1 %2 bei Messwert %3, Tiefstwert %4 %2, Mittelwert %5 %2, stabiler Wert %6 %2 über %7 Messwerte</translation>
    </message>
    <message>
        <source>verdict: %1</source>
        <translation>Befund: %1</translation>
    </message>
    <message>
        <source>hint: %1</source>
        <translation>Hinweis: %1</translation>
    </message>
    <message>
        <source>%1: %2 (try &apos;vexa2751k %1 --help&apos;)</source>
        <translation>%1: %2 (siehe &apos;vexa2751k %1 --help&apos;)</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 ist leer</translation>
    </message>
    <message>
        <source>--mileage takes whole kilometres from 0 to %1, not &apos;%2&apos;</source>
        <translation>--mileage nimmt ganze Kilometer von 0 bis %1, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1: there is no test history here: HistoryDatabase is not set and %2 does not exist</source>
        <translation>%1: hier gibt es keinen Prüfungsverlauf: HistoryDatabase ist nicht gesetzt und %2 existiert nicht</translation>
    </message>
    <message>
        <source>%1: the test history (%2) cannot be opened: %3 (%4)</source>
        <translation>%1: der Prüfungsverlauf (%2) kann nicht geöffnet werden: %3 (%4)</translation>
    </message>
    <message>
        <source>history: the tests cannot be listed: %1 (%2)</source>
        <translation>history: die Prüfungen können nicht aufgelistet werden: %1 (%2)</translation>
    </message>
    <message>
        <source>test %1 is left out: %2</source>
        <translation>Prüfung %1 ausgelassen: %2</translation>
    </message>
    <message>
        <source>history show: there is no test %1 in the history</source>
        <translation>history show: im Prüfungsverlauf gibt es keine Prüfung %1</translation>
    </message>
    <message>
        <source>history show: test %1 cannot be read: %2 (%3)</source>
        <translation>history show: Prüfung %1 kann nicht gelesen werden: %2 (%3)</translation>
    </message>
    <message>
        <source>test %1: %2</source>
        <translation>Prüfung %1: %2</translation>
    </message>
    <message>
        <source>taken: %1</source>
        <translation>durchgeführt: %1</translation>
    </message>
    <message>
        <source>plate: %1</source>
        <translation>Kennzeichen: %1</translation>
    </message>
    <message>
        <source>VIN: %1</source>
        <translation>FIN: %1</translation>
    </message>
    <message>
        <source>make and model: %1</source>
        <translation>Marke und Modell: %1</translation>
    </message>
    <message>
        <source>mileage: %1 km</source>
        <translation>Kilometerstand: %1 km</translation>
    </message>
    <message>
        <source>customer: %1</source>
        <translation>Kunde: %1</translation>
    </message>
    <message>
        <source>engine code: %1</source>
        <translation>Motorkennbuchstaben: %1</translation>
    </message>
    <message>
        <source>firmware: %1</source>
        <translation>Firmware: %1</translation>
    </message>
    <message>
        <source>cylinder %1: %2 bar</source>
        <translation>Zylinder %1: %2 bar</translation>
    </message>
    <message>
        <source>notes: %1</source>
        <translation>Notizen: %1</translation>
    </message>
    <message>
        <source>history copy: --to takes a PostgreSQL address, postgresql://USER:PASSWORD@HOST:PORT/DATABASE (try &apos;vexa2751k history --help&apos;)</source>
        <translation>history copy: --to erwartet eine PostgreSQL-Adresse, postgresql://BENUTZER:PASSWORT@HOST:PORT/DATENBANK (siehe &apos;vexa2751k history --help&apos;)</translation>
    </message>
    <message>
        <source>history copy: %1 is the history in use already</source>
        <translation>history copy: %1 ist bereits der verwendete Prüfungsverlauf</translation>
    </message>
    <message>
        <source>history copy: %1: %2 (%3)</source>
        <translation>history copy: %1: %2 (%3)</translation>
    </message>
    <message>
        <source>%1 cannot be opened for writing</source>
        <translation>%1 kann nicht zum Schreiben geöffnet werden</translation>
    </message>
    <message>
        <source>history copy: %1 already holds %2 tests: nothing was copied (give --merge to add these to them)</source>
        <translation>history copy: %1 enthält bereits %2 Prüfungen: nichts wurde kopiert (mit --merge werden diese hinzugefügt)</translation>
    </message>
    <message>
        <source>the tests of %1 cannot be listed</source>
        <translation>die Prüfungen von %1 können nicht aufgelistet werden</translation>
    </message>
    <message>
        <source>the engine limits cannot be read</source>
        <translation>die Motorgrenzwerte können nicht gelesen werden</translation>
    </message>
    <message>
        <source>the limits of engine %1 cannot be copied</source>
        <translation>die Grenzwerte von Motor %1 können nicht kopiert werden</translation>
    </message>
    <message>
        <source>copying</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>test %1</source>
        <translation>Prüfung %1</translation>
    </message>
    <message>
        <source>test %1 is not copied: %2</source>
        <translation>Prüfung %1 wird nicht kopiert: %2</translation>
    </message>
    <message>
        <source>test %1 cannot be copied (%2 of %3 are; run the same command with --merge to copy the rest)</source>
        <translation>Prüfung %1 kann nicht kopiert werden (%2 von %3 sind kopiert; denselben Befehl mit --merge ausführen, um den Rest zu kopieren)</translation>
    </message>
    <message>
        <source>the reference curves cannot be read</source>
        <translation>die Referenzkurven können nicht gelesen werden</translation>
    </message>
    <message>
        <source>the reference of engine %1 cannot be copied</source>
        <translation>die Referenz von Motor %1 kann nicht kopiert werden</translation>
    </message>
    <message>
        <source>history copy: %1 holds %2 tests after the copy, not %3</source>
        <translation>history copy: %1 enthält nach dem Kopieren %2 Prüfungen, nicht %3</translation>
    </message>
    <message>
        <source>history copy: test %1 and its copy %2 in %3 differ%4</source>
        <translation>history copy: Prüfung %1 und ihre Kopie %2 in %3 unterscheiden sich%4</translation>
    </message>
    <message>
        <source>%1 tests were there already and were not copied again.</source>
        <translation>%1 Prüfungen waren bereits vorhanden und wurden nicht erneut kopiert.</translation>
    </message>
    <message>
        <source>To use it on this PC, write this line in the [Vexa_2751K] section of %1:</source>
        <translation>Um ihn auf diesem PC zu verwenden, diese Zeile in den Abschnitt [Vexa_2751K] von %1 schreiben:</translation>
    </message>
    <message>
        <source>(with the password in place of ****)</source>
        <translation>(mit dem Passwort anstelle von ****)</translation>
    </message>
    <message>
        <source>history copy: %1 damaged tests were not copied</source>
        <translation>history copy: %1 beschädigte Prüfungen wurden nicht kopiert</translation>
    </message>
    <message>
        <source>%1: %2 (try &apos;vexa2751k history --help&apos;)</source>
        <translation>%1: %2 (siehe &apos;vexa2751k history --help&apos;)</translation>
    </message>
    <message>
        <source>one output only: --json, --csv or --pdf</source>
        <translation>nur eine Ausgabe: --json, --csv oder --pdf</translation>
    </message>
    <message>
        <source>unexpected argument (the address goes after --to)</source>
        <translation>unerwartetes Argument (die Adresse gehört hinter --to)</translation>
    </message>
    <message>
        <source>--to is needed</source>
        <translation>--to fehlt</translation>
    </message>
    <message>
        <source>which test? (its id)</source>
        <translation>welche Prüfung? (ihre Nummer)</translation>
    </message>
    <message>
        <source>one test only</source>
        <translation>nur eine Prüfung</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a test id</source>
        <translation>&apos;%1&apos; ist keine Prüfungsnummer</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--plate is empty</source>
        <translation>--plate ist leer</translation>
    </message>
    <message>
        <source>unknown test &apos;%1&apos;: %2</source>
        <translation>unbekannte Prüfung &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>--layout goes with --pdf</source>
        <translation>--layout gehört zu --pdf</translation>
    </message>
    <message>
        <source>unknown layout &apos;%1&apos;: standard or workshop</source>
        <translation>unbekanntes Layout &apos;%1&apos;: standard oder workshop</translation>
    </message>
    <message>
        <source>no command given: devices, read, eeprom, flash, update or history (try &apos;vexa2751k --help&apos;)</source>
        <translation>kein Befehl angegeben: devices, read, eeprom, flash, update oder history (siehe &apos;vexa2751k --help&apos;)</translation>
    </message>
    <message>
        <source>the vehicles cannot be read</source>
        <translation>die Fahrzeuge können nicht gelesen werden</translation>
    </message>
    <message>
        <source>the vehicle %1 cannot be copied</source>
        <translation>das Fahrzeug %1 kann nicht kopiert werden</translation>
    </message>
    <message>
        <source>history copy: the vehicle %1 and its copy in %2 differ</source>
        <translation>history copy: das Fahrzeug %1 und seine Kopie in %2 unterscheiden sich</translation>
    </message>
    <message>
        <source>Copied %1 vehicles and %2 tests (%3 curves checked byte for byte), the limits of %4 engine codes and %5 reference curves to %6.</source>
        <translation>%1 Fahrzeuge und %2 Prüfungen kopiert (%3 Kurven Byte für Byte geprüft), die Grenzwerte von %4 Motorkennungen und %5 Referenzkurven nach %6.</translation>
    </message>
</context>
<context>
    <name>vexa2751k help</name>
    <message>
        <source>Lists every Vexa 2751K present (USB 04d8:f394): its mode (normal, or bootloader for a
firmware update), its device node, and whether this user can open it. When it cannot be
opened, the line says why and gives the exact fix (usually the udev rule that ships with
the program).</source>
        <translation>Listet jeden angeschlossenen Vexa 2751K auf (USB 04d8:f394): seinen Modus (normal oder
Bootloader für ein Firmware-Update), seinen Gerätepfad und ob dieser Benutzer ihn öffnen
darf. Lässt er sich nicht öffnen, nennt die Zeile den Grund und die genaue Abhilfe
(meist die udev-Regel, die mit dem Programm geliefert wird).</translation>
    </message>
    <message>
        <source>Exit status: 0 when at least one tester can be used, 1 when none is present or none can
be opened, 2 on wrong usage.</source>
        <translation>Exit-Status: 0, wenn mindestens ein Prüfgerät nutzbar ist, 1, wenn keines angeschlossen ist
oder keines geöffnet werden kann, 2 bei falschem Aufruf.</translation>
    </message>
    <message>
        <source>Writes new firmware (an Intel HEX file such as Vexa2751K.hex) into the tester through its
USB bootloader, as the VexaFlash updater does:</source>
        <translation>Schreibt neue Firmware (eine Intel-HEX-Datei wie Vexa2751K.hex) über den USB-Bootloader
in das Prüfgerät, wie es der Updater VexaFlash tut:</translation>
    </message>
    <message>
        <source>FILE is loaded and checked first; a file VexaFlash would refuse is refused here too,
before anything is erased.</source>
        <translation>FILE wird zuerst geladen und geprüft; eine Datei, die VexaFlash ablehnen würde, wird auch
hier abgelehnt, bevor etwas gelöscht wird.</translation>
    </message>
    <message>
        <source>Turn the tester off, then hold its power button until it starts in bootloader mode;
the command waits for it (60 seconds unless --wait says otherwise).</source>
        <translation>Schalten Sie das Prüfgerät aus und halten Sie dann die Ein-Taste, bis es im
Bootloader-Modus startet; der Befehl wartet darauf (60 Sekunden, sofern --wait nichts
anderes angibt).</translation>
    </message>
    <message>
        <source>The old program is erased and the new one written, with a progress bar on a
terminal (plain lines otherwise); the tester is reset and &quot;Update finished&quot; ends it.</source>
        <translation>Das alte Programm wird gelöscht und das neue geschrieben, mit Fortschrittsbalken im
Terminal (sonst einfache Zeilen); das Prüfgerät wird zurückgesetzt, &quot;Update finished&quot;
schließt den Vorgang ab.</translation>
    </message>
    <message>
        <source>options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>how long to wait for the tester in bootloader mode (default 60)</source>
        <translation>wie lange auf das Prüfgerät im Bootloader-Modus gewartet wird (Standard 60)</translation>
    </message>
    <message>
        <source>write firmware kept on this computer by an earlier update (the newest, or
VERSION, an older one on purpose), checked again against the maker&apos;s
signature: restores a tester left in bootloader mode without the server</source>
        <translation>schreibt Firmware, die ein früheres Update auf diesem Computer abgelegt hat
(die neueste oder VERSION, bewusst eine ältere), erneut gegen die Signatur
des Herstellers geprüft: stellt ein im Bootloader-Modus verbliebenes
Prüfgerät ohne den Server wieder her</translation>
    </message>
    <message>
        <source>the workstation&apos;s settings file, for the maker&apos;s key (default: the user&apos;s)</source>
        <translation>die Einstellungsdatei des Arbeitsplatzes, für den Schlüssel des Herstellers
(Standard: die des Benutzers)</translation>
    </message>
    <message>
        <source>Ctrl+C stops at the tester&apos;s next report and says what state the tester is left in.
Exit status: 0 updated, 1 file refused, no tester or update failed, 2 wrong usage.</source>
        <translation>Strg+C hält beim nächsten Bericht des Prüfgeräts an und sagt, in welchem Zustand es bleibt.
Exit-Status: 0 aktualisiert, 1 Datei abgelehnt, kein Prüfgerät oder Update fehlgeschlagen,
2 falscher Aufruf.</translation>
    </message>
    <message>
        <source>usage:</source>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <source>The test history the Vexa_2751K window keeps (the setting HistoryDatabase, or the default
file when it exists).</source>
        <translation>Der Prüfverlauf, den das Fenster Vexa_2751K führt (die Einstellung HistoryDatabase oder die
Standarddatei, wenn es sie gibt).</translation>
    </message>
    <message>
        <source>history lists the kept tests, newest first, one line each: id, date and time, test,
plate, customer, summary and verdict.</source>
        <translation>history listet die gespeicherten Prüfungen auf, die neueste zuerst, je eine Zeile: ID, Datum
und Uhrzeit, Prüfung, Kennzeichen, Kunde, Zusammenfassung und Bewertung.</translation>
    </message>
    <message>
        <source>only the tests of this vehicle; case, spaces, dashes and accents do
not matter (&quot;1234bcd&quot; finds &quot;1234 BCD&quot;)</source>
        <translation>nur die Prüfungen dieses Fahrzeugs; Groß- und Kleinschreibung, Leerzeichen,
Bindestriche und Akzente spielen keine Rolle (&quot;1234bcd&quot; findet &quot;1234 BCD&quot;)</translation>
    </message>
    <message>
        <source>only this test: petrol, diesel, hp, turbo, fsi or tdi</source>
        <translation>nur diese Prüfung: petrol, diesel, hp, turbo, fsi oder tdi</translation>
    </message>
    <message>
        <source>the list as JSON on standard output</source>
        <translation>die Liste als JSON auf der Standardausgabe</translation>
    </message>
    <message>
        <source>the listed tests with every value as CSV, as the window&apos;s &quot;Export&quot; writes them
(comma separated, point decimals)</source>
        <translation>die gelisteten Prüfungen mit allen Werten als CSV, wie &quot;CSV exportieren&quot; im
Fenster sie schreibt (durch Kommas getrennt, Punkt als Dezimalzeichen)</translation>
    </message>
    <message>
        <source>history show ID gives one kept test: its details, values, measures and verdict (the one
made when it was kept).</source>
        <translation>history show ID zeigt eine gespeicherte Prüfung: Angaben, Werte, Messgrößen und Bewertung
(die beim Speichern erstellte).</translation>
    </message>
    <message>
        <source>as JSON on standard output</source>
        <translation>als JSON auf der Standardausgabe</translation>
    </message>
    <message>
        <source>as CSV on standard output</source>
        <translation>als CSV auf der Standardausgabe</translation>
    </message>
    <message>
        <source>the one-page report, as the window&apos;s &quot;Report&quot; prints it</source>
        <translation>der einseitige Bericht, wie &quot;Bericht&quot; im Fenster ihn druckt</translation>
    </message>
    <message>
        <source>the report&apos;s layout: standard (the test&apos;s own page) or workshop (the
workshop&apos;s details, the vehicle, the values, the verdict and the chart);
the setting ReportLayout when not given</source>
        <translation>das Layout des Berichts: standard (die eigene Seite der Prüfung) oder
workshop (Angaben der Werkstatt, Fahrzeug, Werte, Bewertung und Diagramm);
ohne Angabe die Einstellung ReportLayout</translation>
    </message>
    <message>
        <source>history copy copies every vehicle record and kept test (curves, verdicts, engine limits and
reference curves) into a PostgreSQL history, for a workshop whose PCs share one server.
It refuses a database that already holds tests, unless --merge is given: then the tests
there stay, the ones already copied are not copied again, and their engine limits and
references win. Afterwards the counts and every curve, byte for byte, are checked, and it
says the line to write in the settings file. The password is never shown.</source>
        <translation>history copy kopiert jeden Fahrzeugdatensatz und jede gespeicherte Prüfung (Kurven,
Bewertungen, Motorgrenzwerte und Referenzkurven) in einen PostgreSQL-Verlauf, für eine
Werkstatt, deren PCs sich einen Server teilen. Eine Datenbank, die schon Prüfungen enthält,
wird abgelehnt, außer mit --merge: Dann bleiben die Prüfungen dort, bereits kopierte werden
nicht erneut kopiert, und deren Motorgrenzwerte und Referenzen haben Vorrang. Danach werden
die Anzahlen und jede Kurve Byte für Byte geprüft, und der Befehl nennt die Zeile für die
Einstellungsdatei. Das Passwort wird nie angezeigt.</translation>
    </message>
    <message>
        <source>the PostgreSQL history (as the setting HistoryDatabase takes it)</source>
        <translation>der PostgreSQL-Verlauf (so, wie ihn die Einstellung HistoryDatabase
erwartet)</translation>
    </message>
    <message>
        <source>add to a database that already holds tests</source>
        <translation>zu einer Datenbank hinzufügen, die bereits Prüfungen enthält</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 no history, no such test, a refused target or a failed copy or
output, 2 wrong usage.</source>
        <translation>Exit-Status: 0 erledigt, 1 kein Verlauf, keine solche Prüfung, ein abgelehntes Ziel oder eine
fehlgeschlagene Kopie oder Ausgabe, 2 falscher Aufruf.</translation>
    </message>
    <message>
        <source>Reads the test stored in the tester, exactly as &quot;Read data&quot; in the Vexa_2751K window: the
same requests, firmware check, time-outs and messages. TEST is one of</source>
        <translation>Liest die im Prüfgerät gespeicherte Prüfung, genau wie &quot;Daten lesen&quot; im Fenster Vexa_2751K:
dieselben Anfragen, Firmware-Prüfung, Zeitlimits und Meldungen. TEST ist eine von</translation>
    </message>
    <message>
        <source>Select USB&gt;PC on the tester first.</source>
        <translation>Wählen Sie zuerst USB&gt;PC am Prüfgerät.</translation>
    </message>
    <message>
        <source>A compression test prints the cylinder lines as the window logs them; a curve prints its
sample count and peak, with a progress bar on a terminal during the download (plain lines
on standard error otherwise). Its measures and verdict follow on standard error: one line
per finding (the rule, the measured value, the limit and where the limit comes from) and
the hints. The JSON output carries them as &quot;measures&quot; and &quot;verdict&quot;.</source>
        <translation>Eine Kompressionsprüfung gibt die Zylinderzeilen aus, wie das Fenster sie protokolliert; eine
Kurve gibt Anzahl der Messpunkte und Spitzenwert aus, im Terminal mit Fortschrittsbalken
während des Herunterladens (sonst einfache Zeilen auf der Standardfehlerausgabe). Messgrößen
und Bewertung folgen auf der Standardfehlerausgabe: eine Zeile je Befund (die Regel, der
Messwert, der Grenzwert und woher er stammt) und die Hinweise. Die JSON-Ausgabe enthält sie
als &quot;measures&quot; und &quot;verdict&quot;.</translation>
    </message>
    <message>
        <source>write the values as CSV (cylinder or sample number, value; point decimals)</source>
        <translation>schreibt die Werte als CSV (Zylinder- oder Messpunktnummer, Wert; Punkt als
Dezimalzeichen)</translation>
    </message>
    <message>
        <source>print the result as JSON on standard output instead of text</source>
        <translation>gibt das Ergebnis als JSON statt als Text auf der Standardausgabe aus</translation>
    </message>
    <message>
        <source>write the one-page report as the window&apos;s &quot;Report&quot; prints it</source>
        <translation>schreibt den einseitigen Bericht, wie &quot;Bericht&quot; im Fenster ihn druckt</translation>
    </message>
    <message>
        <source>judge with the limits and reference the test history holds for this
engine code (the defaults where it holds none); kept with the reading</source>
        <translation>bewertet mit den Grenzwerten und der Referenz, die der Prüfverlauf für
diesen Motorcode führt (sonst mit den Standardwerten); wird mit der Messung
gespeichert</translation>
    </message>
    <message>
        <source>append every log line (the tester&apos;s replies included) to FILE</source>
        <translation>hängt jede Protokollzeile (auch die Antworten des Prüfgeräts) an FILE an</translation>
    </message>
    <message>
        <source>keep the reading with this vehicle (its registration plate)</source>
        <translation>speichert die Messung mit diesem Fahrzeug (seinem Kennzeichen)</translation>
    </message>
    <message>
        <source>the vehicle&apos;s VIN</source>
        <translation>die Fahrgestellnummer (VIN) des Fahrzeugs</translation>
    </message>
    <message>
        <source>the customer&apos;s name</source>
        <translation>der Name des Kunden</translation>
    </message>
    <message>
        <source>the mileage at this test, whole kilometres
(texts up to 200 characters; see &apos;vexa2751k history --help&apos;)</source>
        <translation>der Kilometerstand bei dieser Prüfung, ganze Kilometer (Texte bis 200
Zeichen; siehe &apos;vexa2751k history --help&apos;)</translation>
    </message>
    <message>
        <source>Ctrl+C during a curve download stops it at the tester&apos;s next report.
Exit status (about the reading, never the verdict): 0 read, 1 no tester, no reply, no data, refused by the firmware or
interrupted, 2 wrong usage.</source>
        <translation>Strg+C während des Herunterladens einer Kurve hält beim nächsten Bericht des Prüfgeräts an.
Exit-Status (zur Messung, nie zur Bewertung): 0 gelesen, 1 kein Prüfgerät, keine Antwort,
keine Daten, von der Firmware abgelehnt oder unterbrochen, 2 falscher Aufruf.</translation>
    </message>
    <message>
        <source>Service dump of the tester&apos;s EEPROM, as &quot;Read EEPROM&quot; in the window: addresses 0 to 2200,
one line each (&quot;17 =   255&quot;), 2,201 lines on standard output or in FILE.</source>
        <translation>Service-Auszug des EEPROMs des Prüfgeräts, wie &quot;EEPROM lesen&quot; im Fenster: Adressen 0 bis
2200, je eine Zeile (&quot;17 =   255&quot;), 2201 Zeilen auf der Standardausgabe oder in FILE.</translation>
    </message>
    <message>
        <source>write the lines to FILE instead of standard output</source>
        <translation>schreibt die Zeilen in FILE statt auf die Standardausgabe</translation>
    </message>
    <message>
        <source>Ctrl+C stops the dump at the tester&apos;s next report.
Exit status: 0 dumped, 1 no tester, no reply or interrupted, 2 wrong usage.</source>
        <translation>Strg+C hält den Auszug beim nächsten Bericht des Prüfgeräts an.
Exit-Status: 0 ausgelesen, 1 kein Prüfgerät, keine Antwort oder unterbrochen, 2 falscher
Aufruf.</translation>
    </message>
    <message>
        <source>The Vexa 2751K pressure tester from the command line, built on the same code as the
Vexa_2751K window and the VexaFlash updater.</source>
        <translation>Das Druckprüfgerät Vexa 2751K auf der Kommandozeile, auf demselben Code aufgebaut wie das
Fenster Vexa_2751K und der Updater VexaFlash.</translation>
    </message>
    <message>
        <source>commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>list the testers present, their mode and whether they can be opened</source>
        <translation>die angeschlossenen Prüfgeräte, ihr Modus und ob sie sich öffnen
lassen</translation>
    </message>
    <message>
        <source>read a test from the tester: petrol, diesel, hp, turbo, fsi or tdi</source>
        <translation>eine Prüfung aus dem Prüfgerät lesen: petrol, diesel, hp, turbo, fsi
oder tdi</translation>
    </message>
    <message>
        <source>service dump of the tester&apos;s EEPROM (2,201 lines)</source>
        <translation>Service-Auszug des EEPROMs des Prüfgeräts (2201 Zeilen)</translation>
    </message>
    <message>
        <source>write new firmware (Intel HEX) through the tester&apos;s bootloader</source>
        <translation>neue Firmware (Intel HEX) über den Bootloader des Prüfgeräts schreiben</translation>
    </message>
    <message>
        <source>what is newer on the update server or in a folder; update from a folder</source>
        <translation>was auf dem Update-Server oder in einem Ordner neuer ist; Update
aus einem Ordner</translation>
    </message>
    <message>
        <source>the kept tests, newest first (of one vehicle)</source>
        <translation>die gespeicherten Prüfungen, neueste zuerst (eines Fahrzeugs)</translation>
    </message>
    <message>
        <source>one kept test: details, values, verdict; as JSON, CSV or PDF</source>
        <translation>eine gespeicherte Prüfung: Angaben, Werte, Bewertung; als JSON,
CSV oder PDF</translation>
    </message>
    <message>
        <source>copy the history onto a shared PostgreSQL server</source>
        <translation>den Verlauf auf einen gemeinsamen PostgreSQL-Server kopieren</translation>
    </message>
    <message>
        <source>this text; &apos;vexa2751k COMMAND --help&apos; describes one command</source>
        <translation>dieser Text; &apos;vexa2751k COMMAND --help&apos; beschreibt einen Befehl</translation>
    </message>
    <message>
        <source>print the program&apos;s name and version</source>
        <translation>Name und Version des Programms ausgeben</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 refused input or failed operation, 2 wrong usage.
Errors go to standard error as one line. Ctrl+C stops a download or a flash at the
tester&apos;s next report and says what state the tester is in.
The environment variable VEXA_HID_SOCKET_DIR selects emulated testers (see the README).</source>
        <translation>Exit-Status: 0 Erfolg, 1 abgelehnte Eingabe oder fehlgeschlagener Vorgang, 2 falscher Aufruf.
Fehler gehen als eine Zeile auf die Standardfehlerausgabe. Strg+C hält ein Herunterladen oder
Flashen beim nächsten Bericht des Prüfgeräts an und sagt, in welchem Zustand es ist.
Die Umgebungsvariable VEXA_HID_SOCKET_DIR wählt emulierte Prüfgeräte (siehe README).</translation>
    </message>
    <message>
        <source>say what the update server (or, with --from, the folder) offers that is
newer, and change nothing</source>
        <translation>sagt, was der Update-Server (oder mit --from der Ordner) Neueres anbietet,
und ändert nichts</translation>
    </message>
    <message>
        <source>take the update from DIR, a folder (a USB stick, say) holding the files the
server offers: version.ini, Vexa_2751K, VexaFlash, Vexa2751K.hex and their
.minisig signatures. Every file gets the checks of the online update (the
maker&apos;s signature bound to its name and version, its size, newer only).
A newer program is put in place as the window does when it ends; newer
firmware is kept in the user&apos;s data folder for &apos;vexa2751k flash --kept&apos;.</source>
        <translation>nimmt das Update aus DIR, einem Ordner (etwa einem USB-Stick) mit den
Dateien, die der Server anbietet: version.ini, Vexa_2751K, VexaFlash,
Vexa2751K.hex und ihre .minisig-Signaturen. Jede Datei wird wie beim
Online-Update geprüft (Signatur des Herstellers, an Namen und Version
gebunden, Größe, nur neuere). Ein neueres Programm wird wie im Fenster beim
Beenden eingesetzt; neuere Firmware wird im Datenordner des Benutzers für
&apos;vexa2751k flash --kept&apos; aufbewahrt.</translation>
    </message>
    <message>
        <source>put the previous program (Vexa_2751K_old, checked against the signature kept
when it was replaced) back in place; the version left is not fetched again
by the automatic update. An installed package goes back with the package
manager instead, as the message says.</source>
        <translation>setzt das vorige Programm (Vexa_2751K_old, gegen die beim Ersetzen
aufbewahrte Signatur geprüft) wieder ein; das automatische Update holt die
verlassene Version nicht erneut. Ein installiertes Paket geht stattdessen
mit der Paketverwaltung zurück, wie die Meldung sagt.</translation>
    </message>
    <message>
        <source>the workstation&apos;s settings file (default: the user&apos;s)</source>
        <translation>die Einstellungsdatei des Arbeitsplatzes (Standard: die des Benutzers)</translation>
    </message>
    <message>
        <source>append the update&apos;s log lines to FILE</source>
        <translation>hängt die Protokollzeilen des Updates an FILE an</translation>
    </message>
    <message>
        <source>What changes (or would change) goes to standard output, one line each; a refused file is an
error line. Exit status: 0 done or nothing newer, 1 a file refused or a change that cannot be
made, 2 wrong usage.</source>
        <translation>Was sich ändert (oder ändern würde), geht auf die Standardausgabe, je eine Zeile; eine
abgelehnte Datei ist eine Fehlerzeile. Exit-Status: 0 erledigt oder nichts Neueres, 1 eine
Datei abgelehnt oder eine Änderung nicht möglich, 2 falscher Aufruf.</translation>
    </message>
</context>
<context>
    <name>vexa::history::HistoryBackup</name>
    <message>
        <source>there is no history file to copy yet.</source>
        <translation>es gibt noch keine Verlaufsdatei, die gesichert werden könnte.</translation>
    </message>
    <message>
        <source>the copy cannot be written in that folder.</source>
        <translation>die Sicherung kann in diesen Ordner nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>the copy could not be written completely.</source>
        <translation>die Sicherung konnte nicht vollständig geschrieben werden.</translation>
    </message>
    <message>
        <source>the file is not a copy of a test history.</source>
        <translation>die Datei ist keine Sicherung eines Prüfungsverlaufs.</translation>
    </message>
    <message>
        <source>the file could not be found.</source>
        <translation>die Datei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>the copy is damaged.</source>
        <translation>die Sicherung ist beschädigt.</translation>
    </message>
    <message>
        <source>the copy was made by a newer version of this program.</source>
        <translation>die Sicherung stammt von einer neueren Version dieses Programms.</translation>
    </message>
    <message>
        <source>test %1 of the copy cannot be read.</source>
        <translation>Prüfung %1 der Sicherung kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>the history&apos;s folder takes no changes.</source>
        <translation>der Ordner des Verlaufs lässt keine Änderungen zu.</translation>
    </message>
    <message>
        <source>the restored history did not hold every test of the copy.</source>
        <translation>der wiederhergestellte Verlauf enthält nicht alle Prüfungen der Sicherung.</translation>
    </message>
    <message>
        <source>the folder of the daily copies cannot be made.</source>
        <translation>der Ordner für die täglichen Sicherungen kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>the check of the copy was cancelled.</source>
        <translation>die Prüfung der Kopie wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>vexa::history::HistoryModel</name>
    <message>
        <source>unknown date</source>
        <translation>unbekanntes Datum</translation>
    </message>
    <message>
        <source>unknown test</source>
        <translation>unbekannte Prüfung</translation>
    </message>
</context>
<context>
    <name>vexa::history::HistoryStore</name>
    <message>
        <source>its kind of test is not known</source>
        <translation>ihre Prüfungsart ist unbekannt</translation>
    </message>
    <message>
        <source>its date is impossible</source>
        <translation>ihr Datum ist unmöglich</translation>
    </message>
    <message>
        <source>a cylinder&apos;s value is beyond what a tester sends</source>
        <translation>ein Zylinderwert liegt außerhalb dessen, was ein Prüfgerät sendet</translation>
    </message>
    <message>
        <source>its number of samples is impossible</source>
        <translation>ihre Anzahl Messwerte ist unmöglich</translation>
    </message>
    <message>
        <source>the test is damaged: %1.</source>
        <translation>die Prüfung ist beschädigt: %1.</translation>
    </message>
    <message>
        <source>its peak is beyond what a tester sends</source>
        <translation>ihre Spitze liegt außerhalb dessen, was ein Prüfgerät sendet</translation>
    </message>
    <message>
        <source>its curve is missing</source>
        <translation>ihre Kurve fehlt</translation>
    </message>
    <message>
        <source>its curve does not match its number of samples</source>
        <translation>ihre Kurve passt nicht zu ihrer Anzahl Messwerte</translation>
    </message>
    <message>
        <source>a sample is beyond what a tester sends</source>
        <translation>ein Messwert liegt außerhalb dessen, was ein Prüfgerät sendet</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>beschädigt: %1</translation>
    </message>
    <message>
        <source>the history&apos;s database could not be reached.</source>
        <translation>die Datenbank des Verlaufs war nicht erreichbar.</translation>
    </message>
    <message>
        <source>the history is in use by another program and could not be written in time.</source>
        <translation>der Verlauf wird von einem anderen Programm benutzt und konnte nicht rechtzeitig geschrieben werden.</translation>
    </message>
    <message>
        <source>the history can only be read (its file or its server takes no changes).</source>
        <translation>der Verlauf kann nur gelesen werden (seine Datei oder sein Server nimmt keine Änderungen an).</translation>
    </message>
    <message>
        <source>there is no room left for the history.</source>
        <translation>für den Verlauf ist kein Platz mehr.</translation>
    </message>
    <message>
        <source>the history&apos;s database is damaged.</source>
        <translation>die Datenbank des Verlaufs ist beschädigt.</translation>
    </message>
    <message>
        <source>the history was made by a newer version of this program, so it is only shown, not changed.</source>
        <translation>der Verlauf wurde von einer neueren Version dieses Programms angelegt und wird daher nur angezeigt, nicht geändert.</translation>
    </message>
    <message>
        <source>the history&apos;s database reported a fault.</source>
        <translation>die Datenbank des Verlaufs hat einen Fehler gemeldet.</translation>
    </message>
    <message>
        <source>limits need an engine code.</source>
        <translation>Grenzwerte brauchen einen Motorcode.</translation>
    </message>
    <message>
        <source>that test is not in the history.</source>
        <translation>diese Prüfung ist nicht im Verlauf.</translation>
    </message>
    <message>
        <source>only a kept curve can be a reference.</source>
        <translation>nur eine gespeicherte Kurve kann Referenz sein.</translation>
    </message>
    <message>
        <source>a reference needs the vehicle&apos;s engine code.</source>
        <translation>eine Referenz braucht den Motorcode des Fahrzeugs.</translation>
    </message>
    <message>
        <source>a vehicle needs a plate or a VIN.</source>
        <translation>ein Fahrzeug braucht ein Kennzeichen oder eine FIN.</translation>
    </message>
    <message>
        <source>another vehicle has the plate %1.</source>
        <translation>ein anderes Fahrzeug hat bereits das Kennzeichen %1.</translation>
    </message>
    <message>
        <source>that vehicle is not in the history.</source>
        <translation>dieses Fahrzeug ist nicht im Verlauf.</translation>
    </message>
    <message>
        <source>the history&apos;s database server could not be verified: its certificate does not match the server&apos;s name or the CA certificate (sslmode and sslrootcert in HistoryDatabase).</source>
        <translation>der Datenbankserver der Historie konnte nicht überprüft werden: Sein Zertifikat passt nicht zum Namen des Servers oder zum CA-Zertifikat (sslmode und sslrootcert in HistoryDatabase).</translation>
    </message>
    <message>
        <source>another vehicle without a plate has the VIN %1.</source>
        <translation>ein anderes Fahrzeug ohne Kennzeichen hat die FIN %1.</translation>
    </message>
</context>
<context>
    <name>vexa::measurements</name>
    <message>
        <source>%1: the lowest peak is above the highest.</source>
        <translation>%1: die Mindestspitze liegt über der Höchstspitze.</translation>
    </message>
    <message>
        <source>%1: the lowest stable level is above the highest.</source>
        <translation>%1: der stabile Mindestwert liegt über dem Höchstwert.</translation>
    </message>
</context>
<context>
    <name>vexa::measurements::CurveChart</name>
    <message>
        <source>Drag a frame from top left to bottom right to zoom in.
Double-click, right-click or press Esc to see the whole curve again.</source>
        <translation>Zum Vergrößern einen Rahmen von links oben nach rechts unten ziehen.
Doppelklick, Rechtsklick oder Esc zeigt wieder die ganze Kurve.</translation>
    </message>
    <message>
        <source>Sample %1: %2</source>
        <translation>Messwert %1: %2</translation>
    </message>
    <message>
        <source>Peak %1</source>
        <translation>Spitze %1</translation>
    </message>
</context>
<context>
    <name>vexa::reports::OutputOptionsDialog</name>
    <message>
        <source>None</source>
        <translation>Kein</translation>
    </message>
    <message>
        <source>Long side</source>
        <translation>Lange Seite</translation>
    </message>
    <message>
        <source>Short side</source>
        <translation>Kurze Seite</translation>
    </message>
    <message>
        <source>Send report to</source>
        <translation>Bericht senden an</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Default printer</source>
        <translation>Standarddrucker</translation>
    </message>
    <message>
        <source>Preview Setup</source>
        <translation>Vorschau einrichten</translation>
    </message>
    <message>
        <source>Zoom (%):</source>
        <translation>Zoom (%):</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>P&amp;rinter</source>
        <translation>&amp;Drucker</translation>
    </message>
    <message>
        <source>Printer &amp;Setup...</source>
        <translation>Drucker &amp;einrichten...</translation>
    </message>
    <message>
        <source>&amp;Copies:</source>
        <translation>&amp;Kopien:</translation>
    </message>
    <message>
        <source>C&amp;ollate</source>
        <translation>S&amp;ortieren</translation>
    </message>
    <message>
        <source>&amp;Duplex:</source>
        <translation>D&amp;uplex:</translation>
    </message>
    <message>
        <source>Preview Se&amp;tup...</source>
        <translation>Vorschau ein&amp;richten...</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Standard report</source>
        <translation>Standardbericht</translation>
    </message>
    <message>
        <source>Workshop report</source>
        <translation>Werkstattbericht</translation>
    </message>
    <message>
        <source>&amp;Layout:</source>
        <translation>&amp;Layout:</translation>
    </message>
</context>
<context>
    <name>vexa::reports::ReportPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Speichern...</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Whole page</source>
        <translation>Ganze Seite</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Bericht speichern</translation>
    </message>
</context>
<context>
    <name>vexa::session::TesterSession</name>
    <message>
        <source>the tester did not answer for %1 seconds</source>
        <translation>das Prüfgerät hat %1 Sekunden lang nicht geantwortet</translation>
    </message>
    <message>
        <source>for %1 seconds the tester sent only replies that could not be used (%2, the last: %3)</source>
        <translation>%1 Sekunden lang hat das Prüfgerät nur unbrauchbare Antworten gesendet (%2, die letzte: %3)</translation>
    </message>
    <message>
        <source>1 reply</source>
        <translation>1 Antwort</translation>
    </message>
    <message>
        <source>%1 replies</source>
        <translation>%1 Antworten</translation>
    </message>
</context>
<context>
    <name>vexa::settings</name>
    <message>
        <source>No keyring of the desktop answered, so the passwords stay in the settings file &quot;%1&quot;, which only your user can read.

When a keyring (such as GNOME Keyring) runs, they move into it at the next start.</source>
        <translation>Kein Schlüsselbund des Desktops hat geantwortet, daher bleiben die Passwörter in der Einstellungsdatei „%1“, die nur Ihr Benutzer lesen kann.

Sobald ein Schlüsselbund (etwa GNOME Keyring) läuft, werden sie beim nächsten Start dorthin verschoben.</translation>
    </message>
</context>
<context>
    <name>vexa::update::KeptFirmware</name>
    <message>
        <source>no firmware is kept</source>
        <translation>keine Firmware gespeichert</translation>
    </message>
    <message>
        <source>no firmware %1 is kept</source>
        <translation>keine Firmware %1 gespeichert</translation>
    </message>
    <message>
        <source>the kept firmware %1 could not be verified (%2)</source>
        <translation>die gespeicherte Firmware %1 konnte nicht geprüft werden (%2)</translation>
    </message>
</context>
<context>
    <name>vexa::update::UpdateSource</name>
    <message>
        <source>the signature file is missing in the folder</source>
        <translation>die Signaturdatei fehlt im Ordner</translation>
    </message>
    <message>
        <source>the signature file is not one</source>
        <translation>die Signaturdatei ist keine Signatur</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>larger than its limit of %1 bytes</source>
        <translation>größer als die Grenze von %1 Byte</translation>
    </message>
    <message>
        <source>cannot store %1</source>
        <translation>%1 kann nicht abgelegt werden</translation>
    </message>
</context>
<context>
    <name>vexa::update::Updater</name>
    <message>
        <source>Transfer timed out</source>
        <translation>Zeitüberschreitung bei der Übertragung</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be verified (%2) and has been deleted.</source>
        <translation>Die Datei &quot;%1&quot; konnte nicht geprüft werden (%2) und wurde gelöscht.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be verified (%2); it could not be deleted and is not used.</source>
        <translation>Die Datei &quot;%1&quot; konnte nicht geprüft werden (%2); sie konnte nicht gelöscht werden und wird nicht verwendet.</translation>
    </message>
    <message>
        <source>The update server could not be reached over a verified encrypted connection (TLS): %1.
Nothing was downloaded.</source>
        <translation>Der Aktualisierungsserver war über keine geprüfte verschlüsselte Verbindung (TLS) erreichbar: %1.
Es wurde nichts heruntergeladen.</translation>
    </message>
    <message>
        <source>Version %1 of Vexa_2751K is available, but this program cannot update itself: its folder &quot;%2&quot; cannot be written.

If the program was installed as a package, install the newer package (with your system&apos;s package manager or software centre). Otherwise ask whoever installed it to put the new version in place.</source>
        <translation>Version %1 von Vexa_2751K ist verfügbar, aber dieses Programm kann sich nicht selbst aktualisieren: In seinen Ordner &quot;%2&quot; kann nicht geschrieben werden.

Wurde das Programm als Paket installiert, bitte das neuere Paket installieren (mit der Paketverwaltung oder dem Softwarecenter des Systems). Andernfalls die Person, die es installiert hat, bitten, die neue Version einzuspielen.</translation>
    </message>
    <message>
        <source>New firmware for 2751K has been found,<byte value="xd"/>
press OK to update.</source>
        <translation>Neue Firmware für den 2751K gefunden,<byte value="xd"/>
zum Aktualisieren OK drücken.</translation>
    </message>
    <message>
        <source>This program was installed as a package: its folder &quot;%1&quot; cannot be written. Go back to the previous version with your system&apos;s package manager (for example: sudo apt-get install vexa-2751k=VERSION).</source>
        <translation>Dieses Programm wurde als Paket installiert: sein Ordner &quot;%1&quot; ist nicht beschreibbar. Mit der Paketverwaltung des Systems zur vorherigen Version zurückkehren (zum Beispiel: sudo apt-get install vexa-2751k=VERSION).</translation>
    </message>
    <message>
        <source>There is no previous version (%1) in &quot;%2&quot;.</source>
        <translation>Es gibt keine vorherige Version (%1) in &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The previous version has no kept signature, so it cannot be checked; it is not put back.</source>
        <translation>Die vorherige Version hat keine gespeicherte Signatur und kann daher nicht geprüft werden; sie wird nicht zurückgesetzt.</translation>
    </message>
    <message>
        <source>The previous version does not match its kept signature (%1); it is not put back.</source>
        <translation>Die vorherige Version passt nicht zu ihrer gespeicherten Signatur (%1); sie wird nicht zurückgesetzt.</translation>
    </message>
    <message>
        <source>Version %1 of Vexa_2751K is put back when the program ends.</source>
        <translation>Version %1 von Vexa_2751K wird beim Beenden des Programms zurückgesetzt.</translation>
    </message>
    <message>
        <source>First keep a copy of the tester&apos;s EEPROM</source>
        <translation>Zuerst eine Kopie des EEPROMs des Testers sichern</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Firmware-Aktualisierung</translation>
    </message>
    <message>
        <source>The tester&apos;s EEPROM could not be read and kept, so its state before the update is not on record.

Update the firmware anyway?</source>
        <translation>Das EEPROM des Testers konnte nicht gelesen und gesichert werden, sein Zustand vor der Aktualisierung ist also nicht festgehalten.

Die Firmware trotzdem aktualisieren?</translation>
    </message>
</context>
</TS>
