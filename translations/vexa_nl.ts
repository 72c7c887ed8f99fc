<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Compression</name>
    <message>
        <source>Cylinder # %1: %2 Bar</source>
        <translation>Cilinder # %1: %2 Bar</translation>
    </message>
    <message>
        <source>Cyl # %1</source>
        <translation>Cil. # %1</translation>
    </message>
</context>
<context>
    <name>DeviceAccess</name>
    <message>
        <source>can be opened</source>
        <translation>kan worden geopend</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>toegang geweigerd</translation>
    </message>
    <message>
        <source>busy</source>
        <translation>bezet</translation>
    </message>
    <message>
        <source>gone</source>
        <translation>verdwenen</translation>
    </message>
    <message>
        <source>impossible report length</source>
        <translation>onmogelijke rapportlengte</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>kan niet worden geopend</translation>
    </message>
    <message>
        <source>Then unplug the tester and plug it in again.</source>
        <translation>Koppel daarna de tester los en sluit hem opnieuw aan.</translation>
    </message>
    <message>
        <source>The udev rule %1 is installed but was not in force when the tester was plugged in. Run:
    %2
%3
If it still fails, log in at the computer itself (the rule lets the local user open the tester).</source>
        <translation>De udev-regel %1 is geïnstalleerd, maar was niet actief toen de tester werd aangesloten. Voer uit:
    %2
%3
Lukt het nog steeds niet, meld u dan aan op de computer zelf (de regel laat de lokale gebruiker de tester openen).</translation>
    </message>
    <message>
        <source>The package installs the rule as %1; in the program&apos;s source tree it is %2 (run the command in the folder that holds it).</source>
        <translation>Het pakket installeert de regel als %1; in de broncode van het programma is het %2 (voer de opdracht uit in de map die hem bevat).</translation>
    </message>
    <message>
        <source>The rule is %1.</source>
        <translation>De regel is %1.</translation>
    </message>
    <message>
        <source>Linux lets only the administrator open the tester until the udev rule that comes with the program is installed. %1 Run:
    %2
%3</source>
        <translation>Linux laat alleen de beheerder de tester openen totdat de udev-regel die bij het programma hoort is geïnstalleerd. %1 Voer uit:
    %2
%3</translation>
    </message>
    <message>
        <source>Another program holds the tester: close it (the updater VexaFlash, or a second copy of this program).
%1</source>
        <translation>Een ander programma houdt de tester bezet: sluit het (het updateprogramma VexaFlash of een tweede exemplaar van dit programma).
%1</translation>
    </message>
    <message>
        <source>The tester left while it was being opened. Plug it in again.</source>
        <translation>De tester verdween tijdens het openen. Sluit hem opnieuw aan.</translation>
    </message>
    <message>
        <source>The device says its reports are longer than a USB HID report can be: it is not a working 2751K tester and is not used.</source>
        <translation>Het apparaat meldt rapporten die langer zijn dan een USB HID-rapport kan zijn: het is geen werkende 2751K-tester en wordt niet gebruikt.</translation>
    </message>
    <message>
        <source>Unplug the tester and plug it in again. If it happens again, try another USB port or cable.</source>
        <translation>Koppel de tester los en sluit hem opnieuw aan. Gebeurt het weer, probeer dan een andere USB-poort of -kabel.</translation>
    </message>
    <message>
        <source>%1 was found but cannot be opened: %2.</source>
        <translation>%1 is gevonden, maar kan niet worden geopend: %2.</translation>
    </message>
</context>
<context>
    <name>Diagnosis</name>
    <message>
        <source>reference: test %1 of %2</source>
        <translation>referentie: test %1 van %2</translation>
    </message>
    <message>
        <source>no verdict</source>
        <translation>geen oordeel</translation>
    </message>
    <message>
        <source>good</source>
        <translation>goed</translation>
    </message>
    <message>
        <source>check</source>
        <translation>controleren</translation>
    </message>
    <message>
        <source>fault</source>
        <translation>defect</translation>
    </message>
    <message>
        <source>lowest cylinder at least %1 %2</source>
        <translation>laagste cilinder minstens %1 %2</translation>
    </message>
    <message>
        <source>lowest cylinder at least %1 % of the highest</source>
        <translation>laagste cilinder minstens %1 % van de hoogste</translation>
    </message>
    <message>
        <source>cylinders at most %1 %2 apart</source>
        <translation>verschil tussen cilinders hoogstens %1 %2</translation>
    </message>
    <message>
        <source>peak at least %1 %2</source>
        <translation>piek minstens %1 %2</translation>
    </message>
    <message>
        <source>peak at most %1 %2</source>
        <translation>piek hoogstens %1 %2</translation>
    </message>
    <message>
        <source>stable level at least %1 %2</source>
        <translation>stabiel niveau minstens %1 %2</translation>
    </message>
    <message>
        <source>stable level at most %1 %2</source>
        <translation>stabiel niveau hoogstens %1 %2</translation>
    </message>
    <message>
        <source>peak within ±%1 % of the reference&apos;s %2</source>
        <translation>piek binnen ±%1 % van de %2 van de referentie</translation>
    </message>
    <message>
        <source>stable level within ±%1 % of the reference&apos;s %2</source>
        <translation>stabiel niveau binnen ±%1 % van de %2 van de referentie</translation>
    </message>
    <message>
        <source>check: %1</source>
        <translation>controleren: %1</translation>
    </message>
    <message>
        <source>fault: %1</source>
        <translation>defect: %1</translation>
    </message>
    <message>
        <source>%1 away</source>
        <translation>%1 afwijking</translation>
    </message>
    <message>
        <source>cylinder %1</source>
        <translation>cilinder %1</translation>
    </message>
    <message>
        <source>cylinders %1</source>
        <translation>cilinders %1</translation>
    </message>
    <message>
        <source>%1: %2; measured %3; limit from %4</source>
        <translation>%1: %2; gemeten %3; grens volgens %4</translation>
    </message>
    <message>
        <source>Cylinder %1: try a wet test (a little oil in the cylinder, then measure again): a rise points at the rings, no rise at the valves.</source>
        <translation>Cilinder %1: doe een natte test (een beetje olie in de cilinder, dan opnieuw meten): een stijging wijst op de zuigerveren, geen stijging op de kleppen.</translation>
    </message>
    <message>
        <source>Cylinder %1: on a diesel a wet test is not advised (oil can damage the engine and the result is not conclusive); look at the valves, the rings and the injector seal instead.</source>
        <translation>Cilinder %1: bij een diesel wordt een natte test afgeraden (olie kan de motor beschadigen en het resultaat is niet doorslaggevend); controleer in plaats daarvan de kleppen, de zuigerveren en de verstuiverafdichting.</translation>
    </message>
    <message>
        <source>Cylinders %1 are neighbours and both low: check the head gasket between them.</source>
        <translation>De cilinders %1 liggen naast elkaar en zijn beide laag: controleer de koppakking ertussen.</translation>
    </message>
    <message>
        <source>engine limits for %1</source>
        <translation>grenzen voor motor %1</translation>
    </message>
    <message>
        <source>default: petrol service-manual minimums run from 6,9 to 10,8 bar</source>
        <translation>standaard: de minima uit de werkplaatshandboeken voor benzine lopen van 6,9 tot 10,8 bar</translation>
    </message>
    <message>
        <source>default: diesel service-manual limits run from 18 to 24 bar</source>
        <translation>standaard: de grenzen uit de werkplaatshandboeken voor diesel lopen van 18 tot 24 bar</translation>
    </message>
    <message>
        <source>default: manuals ask 70 to 75 % of the highest; check at CompressionWarnPercent (%1 %)</source>
        <translation>standaard: handboeken vragen 70 tot 75 % van de hoogste; controleren bij CompressionWarnPercent (%1 %)</translation>
    </message>
    <message>
        <source>default: manuals allow 1 to 3 bar between cylinders; within 10 % is good practice</source>
        <translation>standaard: handboeken staan 1 tot 3 bar tussen cilinders toe; binnen 10 % is goed gebruik</translation>
    </message>
    <message>
        <source>default: diesel manuals allow 2 to 3 bar between cylinders</source>
        <translation>standaard: dieselhandboeken staan 2 tot 3 bar tussen cilinders toe</translation>
    </message>
</context>
<context>
    <name>DiagnosisPanel</name>
    <message>
        <source>Verdict: %1</source>
        <translation>Oordeel: %1</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Tip: %1</translation>
    </message>
    <message numerus="yes">
        <source>Every rule met (%n rule(s) applied).</source>
        <translation>
            <numerusform>Regel nageleefd (%n regel toegepast).</numerusform>
            <numerusform>Alle regels nageleefd (%n regels toegepast).</numerusform>
        </translation>
    </message>
    <message>
        <source>Cyl # %1</source>
        <translation>Cil. nr. %1</translation>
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
        <translation>niet gemeten</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Spreiding</translation>
    </message>
    <message>
        <source>No cylinder was measured.</source>
        <translation>Er is geen cilinder gemeten.</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Piek</translation>
    </message>
    <message>
        <source>#%1</source>
        <translation>#%1</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Laagste</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Gemiddelde</translation>
    </message>
    <message>
        <source>Stable level</source>
        <translation>Stabiel niveau</translation>
    </message>
    <message>
        <source>Stable for</source>
        <translation>Stabiel gedurende</translation>
    </message>
    <message numerus="yes">
        <source>%n sample(s)</source>
        <translation>
            <numerusform>%n meetpunt</numerusform>
            <numerusform>%n meetpunten</numerusform>
        </translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Meetpunten</translation>
    </message>
    <message>
        <source>No rule applies: a curve is judged by the limits or the reference curve of the vehicle&apos;s engine code (see the history).</source>
        <translation>Er geldt geen regel: een curve wordt beoordeeld op de grenzen of de referentiecurve van de motorcode van het voertuig (zie de geschiedenis).</translation>
    </message>
</context>
<context>
    <name>EngineLimitsDialog</name>
    <message>
        <source>not set</source>
        <translation>niet ingesteld</translation>
    </message>
    <message>
        <source>Engine limits</source>
        <translation>Motorgrenzen</translation>
    </message>
    <message>
        <source>Compression (bar)</source>
        <translation>Compressie (bar)</translation>
    </message>
    <message>
        <source>Lowest cylinder</source>
        <translation>Laagste cilinder</translation>
    </message>
    <message>
        <source>Highest minus lowest</source>
        <translation>Hoogste min laagste</translation>
    </message>
    <message>
        <source>Lowest &amp;cylinder at least</source>
        <translation>Laagste &amp;cilinder minstens</translation>
    </message>
    <message>
        <source>Highest minus lowest at &amp;most</source>
        <translation>Hoogste min laagste &amp;hoogstens</translation>
    </message>
    <message>
        <source>Curves (in the test&apos;s unit)</source>
        <translation>Curven (in de eenheid van de test)</translation>
    </message>
    <message>
        <source>Peak at least</source>
        <translation>Piek minstens</translation>
    </message>
    <message>
        <source>Peak at most</source>
        <translation>Piek hoogstens</translation>
    </message>
    <message>
        <source>Stable level at least</source>
        <translation>Stabiel niveau minstens</translation>
    </message>
    <message>
        <source>Stable level at most</source>
        <translation>Stabiel niveau hoogstens</translation>
    </message>
    <message>
        <source>Empty fields keep the default rules. A test keeps the verdict it was given; new limits judge the readings to come.</source>
        <translation>Lege velden houden de standaardregels. Een test houdt het oordeel dat hij kreeg; nieuwe grenzen beoordelen de komende metingen.</translation>
    </message>
    <message>
        <source>&amp;Engine code</source>
        <translation>&amp;Motorcode</translation>
    </message>
    <message>
        <source>Give the engine code these limits are for.</source>
        <translation>Geef de motorcode waarvoor deze grenzen gelden.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a limit (a number from 0 to 9999, or empty).</source>
        <translation>%1: &apos;%2&apos; is geen grens (een getal van 0 tot 9999, of leeg).</translation>
    </message>
    <message>
        <source>The limits were not kept: %1</source>
        <translation>De grenzen zijn niet bewaard: %1</translation>
    </message>
    <message>
        <source>Reading the limits ...</source>
        <translation>Grenzen worden gelezen ...</translation>
    </message>
    <message>
        <source>The limits could not be read: %1</source>
        <translation>De grenzen konden niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>Saving the limits ...</source>
        <translation>Grenzen worden bewaard ...</translation>
    </message>
</context>
<context>
    <name>FlashSequence</name>
    <message>
        <source>the tester did not answer in time</source>
        <translation>de tester antwoordde niet op tijd</translation>
    </message>
    <message>
        <source>the connection to the tester was lost during the update</source>
        <translation>de verbinding met de tester ging verloren tijdens de update</translation>
    </message>
</context>
<context>
    <name>HistoryForm</name>
    <message>
        <source>no vehicle</source>
        <translation>geen voertuig</translation>
    </message>
    <message>
        <source>Compare tests</source>
        <translation>Tests vergelijken</translation>
    </message>
    <message>
        <source>Select two or more tests of one sort: compression tests, or curves of one kind.</source>
        <translation>Selecteer twee of meer tests van één soort: compressietests, of curven van hetzelfde type.</translation>
    </message>
    <message>
        <source>Compression (bar)</source>
        <translation>Compressie (bar)</translation>
    </message>
    <message>
        <source>Pressure curves (%1)</source>
        <translation>Drukcurven (%1)</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Meetpunt</translation>
    </message>
    <message>
        <source>Test history</source>
        <translation>Testgeschiedenis</translation>
    </message>
    <message>
        <source>Search plate, customer, notes</source>
        <translation>Zoek kenteken, klant, notities</translation>
    </message>
    <message>
        <source>All tests</source>
        <translation>Alle tests</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>The history cannot be shown: %1</source>
        <translation>De geschiedenis kan niet worden getoond: %1</translation>
    </message>
    <message>
        <source>Shown read-only: %1</source>
        <translation>Alleen-lezen: %1</translation>
    </message>
    <message>
        <source>Shared history on %1</source>
        <translation>Gedeelde geschiedenis op %1</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>De geschiedenis kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>This test cannot be read: %1</source>
        <translation>Deze test kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>it is gone.</source>
        <translation>hij bestaat niet meer.</translation>
    </message>
    <message>
        <source>%1, %2 (tester firmware %3, program %4)</source>
        <translation>%1, %2 (firmware tester %3, programma %4)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Compression analysis&lt;/b&gt; (each cylinder against the highest; below %1 % is flagged)</source>
        <translation>&lt;b&gt;Compressieanalyse&lt;/b&gt; (elke cilinder ten opzichte van de hoogste; onder %1 % gemarkeerd)</translation>
    </message>
    <message>
        <source>Cyl # %1</source>
        <translation>Cil. # %1</translation>
    </message>
    <message>
        <source>low</source>
        <translation>laag</translation>
    </message>
    <message>
        <source>The vehicle details could not be saved: %1</source>
        <translation>De voertuiggegevens konden niet worden opgeslagen: %1</translation>
    </message>
    <message>
        <source>The report could not be opened.<byte value="xd"/>
</source>
        <translation>Het rapport kon niet worden geopend.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The report could not be saved.<byte value="xd"/>
</source>
        <translation>Het rapport kon niet worden opgeslagen.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Save the report as PDF</source>
        <translation>Rapport opslaan als PDF</translation>
    </message>
    <message>
        <source>The tests could not be exported to %1.</source>
        <translation>De tests konden niet naar %1 worden geëxporteerd.</translation>
    </message>
    <message>
        <source>Export the selected tests</source>
        <translation>Geselecteerde tests exporteren</translation>
    </message>
    <message>
        <source>The chart could not be saved as %1.</source>
        <translation>De grafiek kon niet worden opgeslagen als %1.</translation>
    </message>
    <message>
        <source>Save the chart as PNG</source>
        <translation>Grafiek opslaan als PNG</translation>
    </message>
    <message>
        <source>Save the chart as SVG</source>
        <translation>Grafiek opslaan als SVG</translation>
    </message>
    <message>
        <source>Delete this test and its vehicle details for good?</source>
        <translation>Deze test en de voertuiggegevens definitief verwijderen?</translation>
    </message>
    <message>
        <source>Delete these %1 tests and their vehicle details for good?</source>
        <translation>Deze %1 tests en de voertuiggegevens definitief verwijderen?</translation>
    </message>
    <message>
        <source>The tests could not be deleted: %1</source>
        <translation>De tests konden niet worden verwijderd: %1</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;Van</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;Tot</translation>
    </message>
    <message>
        <source>Save &amp;details</source>
        <translation>&amp;Gegevens opslaan</translation>
    </message>
    <message>
        <source>Registration &amp;plate</source>
        <translation>&amp;Kenteken</translation>
    </message>
    <message>
        <source>&amp;VIN</source>
        <translation>V&amp;IN</translation>
    </message>
    <message>
        <source>&amp;Make and model</source>
        <translation>&amp;Merk en model</translation>
    </message>
    <message>
        <source>M&amp;ileage</source>
        <translation>Kilometer&amp;stand</translation>
    </message>
    <message>
        <source>C&amp;ustomer</source>
        <translation>K&amp;lant</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Notities</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Rapport</translation>
    </message>
    <message>
        <source>&amp;Save PDF</source>
        <translation>&amp;PDF opslaan</translation>
    </message>
    <message>
        <source>E&amp;xport CSV</source>
        <translation>CSV e&amp;xporteren</translation>
    </message>
    <message>
        <source>Save PN&amp;G</source>
        <translation>PNG &amp;opslaan</translation>
    </message>
    <message>
        <source>S&amp;ave SVG</source>
        <translation>SVG opsl&amp;aan</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>V&amp;ergelijken</translation>
    </message>
    <message>
        <source>D&amp;elete</source>
        <translation>Ver&amp;wijderen</translation>
    </message>
    <message>
        <source>The engine code selects the engine&apos;s limits and reference curves.</source>
        <translation>De motorcode bepaalt de grenzen en referentiecurven van de motor.</translation>
    </message>
    <message>
        <source>Engine c&amp;ode</source>
        <translation>Motor&amp;code</translation>
    </message>
    <message>
        <source>Mark as reference</source>
        <translation>Als referentie markeren</translation>
    </message>
    <message>
        <source>Opening the shared history on %1 ...</source>
        <translation>Gedeelde geschiedenis op %1 openen ...</translation>
    </message>
    <message>
        <source>This curve is the reference for engine %1.</source>
        <translation>Deze curve is de referentie voor motor %1.</translation>
    </message>
    <message>
        <source>Grey: the reference for engine %1 (test of %2).</source>
        <translation>Grijs: de referentie voor motor %1 (test van %2).</translation>
    </message>
    <message>
        <source>Judged now: kept without a verdict.</source>
        <translation>Nu beoordeeld: bewaard zonder oordeel.</translation>
    </message>
    <message>
        <source>Unmark reference</source>
        <translation>Referentie opheffen</translation>
    </message>
    <message>
        <source>Only a curve can be a reference.</source>
        <translation>Alleen een curve kan een referentie zijn.</translation>
    </message>
    <message>
        <source>Enter the vehicle&apos;s engine code first: a reference is kept per engine code.</source>
        <translation>Voer eerst de motorcode van het voertuig in: een referentie wordt per motorcode bewaard.</translation>
    </message>
    <message>
        <source>A new curve of this kind for engine %1 is drawn over this one in grey.</source>
        <translation>Een nieuwe curve van dit type voor motor %1 wordt in grijs over deze getekend.</translation>
    </message>
    <message>
        <source>The reference could not be changed: %1</source>
        <translation>De referentie kon niet worden gewijzigd: %1</translation>
    </message>
    <message>
        <source>&amp;Limits...</source>
        <translation>Gren&amp;zen...</translation>
    </message>
    <message>
        <source>The workshop&apos;s own limits for this engine code</source>
        <translation>De eigen grenzen van de werkplaats voor deze motorcode</translation>
    </message>
    <message>
        <source>the history cannot be written now.</source>
        <translation>er kan nu niet in de geschiedenis worden geschreven.</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Instellingen...</translation>
    </message>
    <message>
        <source>Vehicle &amp;history</source>
        <translation>Voertuig&amp;historie</translation>
    </message>
    <message>
        <source>Reference: %1</source>
        <translation>Referentie: %1</translation>
    </message>
    <message>
        <source>Reading the history ...</source>
        <translation>Geschiedenis wordt gelezen ...</translation>
    </message>
    <message>
        <source>Reading the test ...</source>
        <translation>Test wordt gelezen ...</translation>
    </message>
    <message>
        <source>Deleting ...</source>
        <translation>Verwijderen ...</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>Date and time</source>
        <translation>Datum en tijd</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Soort</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Voertuig</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Klant</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Samenvatting</translation>
    </message>
</context>
<context>
    <name>KeptTest</name>
    <message>
        <source>lowest %1 bar (cyl %2), highest %3 bar (cyl %4)</source>
        <translation>laagste %1 bar (cil. %2), hoogste %3 bar (cil. %4)</translation>
    </message>
    <message>
        <source>no samples</source>
        <translation>geen meetpunten</translation>
    </message>
    <message>
        <source>peak %1 %2, %3 samples</source>
        <translation>piek %1 %2, %3 meetpunten</translation>
    </message>
</context>
<context>
    <name>ReportSettings</name>
    <message>
        <source>Output Options</source>
        <translation>Uitvoeropties</translation>
    </message>
    <message>
        <source>Report Status</source>
        <translation>Rapportstatus</translation>
    </message>
    <message>
        <source>Report Preview</source>
        <translation>Rapportvoorbeeld</translation>
    </message>
    <message>
        <source>Generating page %p</source>
        <translation>Pagina %p wordt gemaakt</translation>
    </message>
    <message>
        <source>Printing page %p</source>
        <translation>Pagina %p wordt afgedrukt</translation>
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
        <translation>Het rapport kon niet worden opgeslagen.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The report could not be generated:<byte value="xd"/>
</source>
        <translation>Het rapport kon niet worden gemaakt:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation>&quot;%1&quot; kon niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not be started.</source>
        <translation>De printer &quot;%1&quot; kon niet worden gestart.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the report.</source>
        <translation>De printer &quot;%1&quot; heeft het rapport niet aangenomen.</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>Er is geen printer geïnstalleerd.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not available.</source>
        <translation>De printer &quot;%1&quot; is niet beschikbaar.</translation>
    </message>
</context>
<context>
    <name>ReportTemplate</name>
    <message>
        <source>COMPRESSION TEST</source>
        <translation>COMPRESSIETEST</translation>
    </message>
    <message>
        <source>HIGH PRESSURE COMMON RAIL</source>
        <translation>HOGE DRUK COMMON RAIL</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The update server &quot;%1&quot; is not an address: give a host name or IP address, with &quot;:port&quot; if it is not 21 (an IPv6 address in brackets).</source>
        <translation>De updateserver &quot;%1&quot; is geen adres: geef een hostnaam of IP-adres, met &quot;:poort&quot; als het niet 21 is (een IPv6-adres tussen vierkante haken).</translation>
    </message>
    <message>
        <source>The public key is not a minisign public key (the base64 line of its .pub file).</source>
        <translation>De openbare sleutel is geen openbare sleutel van minisign (de base64-regel uit het .pub-bestand).</translation>
    </message>
    <message>
        <source>The CA file &quot;%1&quot; does not exist.</source>
        <translation>Het CA-bestand &quot;%1&quot; bestaat niet.</translation>
    </message>
    <message>
        <source>The user name and the password must be one line each.</source>
        <translation>Gebruikersnaam en wachtwoord moeten elk op één regel staan.</translation>
    </message>
    <message>
        <source>The history database &quot;%1&quot; is not a PostgreSQL address: postgresql://user@host:port/database.</source>
        <translation>De geschiedenisdatabase &quot;%1&quot; is geen PostgreSQL-adres: postgresql://gebruiker@host:poort/database.</translation>
    </message>
    <message>
        <source>The history database &quot;%1&quot; is a folder: give a file.</source>
        <translation>De geschiedenisdatabase &quot;%1&quot; is een map: geef een bestand.</translation>
    </message>
    <message>
        <source>The compression warning must be between 0 and 100 %.</source>
        <translation>De compressiewaarschuwing moet tussen 0 en 100 % liggen.</translation>
    </message>
    <message>
        <source>The report layout must be &quot;standard&quot; or &quot;workshop&quot;.</source>
        <translation>De rapportopmaak moet &quot;standard&quot; of &quot;workshop&quot; zijn.</translation>
    </message>
    <message>
        <source>The theme must be &quot;system&quot;, &quot;light&quot; or &quot;dark&quot;.</source>
        <translation>Het thema moet &quot;system&quot;, &quot;light&quot; of &quot;dark&quot; zijn.</translation>
    </message>
    <message>
        <source>The logo must be a PNG or SVG file.</source>
        <translation>Het logo moet een PNG- of SVG-bestand zijn.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; does not exist.</source>
        <translation>Het logo &quot;%1&quot; bestaat niet.</translation>
    </message>
    <message>
        <source>The workshop&apos;s name, phone and technician must be one line each.</source>
        <translation>Naam, telefoon en monteur van de werkplaats moeten elk op één regel staan.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; is larger than 8 MB.</source>
        <translation>Het logo &quot;%1&quot; is groter dan 8 MB.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; cannot be read: %2</source>
        <translation>Het logo &quot;%1&quot; kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made.</source>
        <translation>De map &quot;%1&quot; kan niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>The logo cannot be copied to &quot;%1&quot;: %2</source>
        <translation>Het logo kan niet naar &quot;%1&quot; worden gekopieerd: %2</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Workshop (on the workshop report)</source>
        <translation>Werkplaats (op het werkplaatsrapport)</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Naam:</translation>
    </message>
    <message>
        <source>A&amp;ddress:</source>
        <translation>A&amp;dres:</translation>
    </message>
    <message>
        <source>&amp;Phone:</source>
        <translation>Tele&amp;foon:</translation>
    </message>
    <message>
        <source>PNG or SVG file</source>
        <translation>PNG- of SVG-bestand</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Kiezen...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>L&amp;ogo:</source>
        <translation>&amp;Logo:</translation>
    </message>
    <message>
        <source>&amp;Technician:</source>
        <translation>M&amp;onteur:</translation>
    </message>
    <message>
        <source>Reports and verdicts</source>
        <translation>Rapporten en oordelen</translation>
    </message>
    <message>
        <source>Standard report</source>
        <translation>Standaardrapport</translation>
    </message>
    <message>
        <source>Workshop report</source>
        <translation>Werkplaatsrapport</translation>
    </message>
    <message>
        <source>Report la&amp;yout:</source>
        <translation>&amp;Rapportopmaak:</translation>
    </message>
    <message>
        <source> % of the highest</source>
        <translation> % van de hoogste</translation>
    </message>
    <message>
        <source>Compression warnin&amp;g below:</source>
        <translation>Compressiewaarsch&amp;uwing onder:</translation>
    </message>
    <message>
        <source>Update server</source>
        <translation>Updateserver</translation>
    </message>
    <message>
        <source>host or host:port; empty: no update check</source>
        <translation>host of host:poort; leeg: geen controle op updates</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Server:</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Map:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Gebruiker:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>&amp;Wachtwoord:</translation>
    </message>
    <message>
        <source>Use T&amp;LS (certificate checked)</source>
        <translation>&amp;TLS gebruiken (certificaat gecontroleerd)</translation>
    </message>
    <message>
        <source>empty: the system&apos;s certificates</source>
        <translation>leeg: de certificaten van het systeem</translation>
    </message>
    <message>
        <source>&amp;CA file:</source>
        <translation>&amp;CA-bestand:</translation>
    </message>
    <message>
        <source>the base64 line of the minisign .pub file</source>
        <translation>de base64-regel uit het .pub-bestand van minisign</translation>
    </message>
    <message>
        <source>Public &amp;key:</source>
        <translation>Open&amp;bare sleutel:</translation>
    </message>
    <message>
        <source>History and program</source>
        <translation>Geschiedenis en programma</translation>
    </message>
    <message>
        <source>empty: the history file in the user&apos;s data folder; or postgresql://user@host/database</source>
        <translation>leeg: het geschiedenisbestand in de gegevensmap van de gebruiker; of postgresql://gebruiker@host/database</translation>
    </message>
    <message>
        <source>&amp;History database:</source>
        <translation>Geschied&amp;enisdatabase:</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>De taal van het bureaublad</translation>
    </message>
    <message>
        <source>L&amp;anguage:</source>
        <translation>T&amp;aal:</translation>
    </message>
    <message>
        <source>The desktop&apos;s</source>
        <translation>Die van het bureaublad</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Donker</translation>
    </message>
    <message>
        <source>Th&amp;eme:</source>
        <translation>T&amp;hema:</translation>
    </message>
    <message>
        <source>Language, theme, update server and history database take effect at the next start.</source>
        <translation>Taal, thema, updateserver en geschiedenisdatabase gaan in bij de volgende start.</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;.</source>
        <translation>De instellingen konden niet worden opgeslagen in &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Choose the workshop&apos;s logo</source>
        <translation>Kies het logo van de werkplaats</translation>
    </message>
    <message>
        <source>Pictures (*.png *.svg)</source>
        <translation>Afbeeldingen (*.png *.svg)</translation>
    </message>
    <message>
        <source>Choose the CA certificates</source>
        <translation>Kies de CA-certificaten</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt);;All files (*)</source>
        <translation>Certificaten (*.pem *.crt);;Alle bestanden (*)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Vexa 2751K pressure tester</source>
        <translation>Vexa 2751K-druktester</translation>
    </message>
    <message>
        <source>Select function</source>
        <translation>Kies functie</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Opslaan als PDF</translation>
    </message>
    <message>
        <source>Read EEPROM</source>
        <translation>EEPROM lezen</translation>
    </message>
    <message>
        <source>Progress...[%d%%]</source>
        <translation>Voortgang...[%d%%]</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>2751K connected</source>
        <translation>2751K aangesloten</translation>
    </message>
    <message>
        <source>Waiting for device ....</source>
        <translation>Wachten op het apparaat ....</translation>
    </message>
    <message>
        <source>2751K in bootloader mode (left to the updater)</source>
        <translation>2751K in bootloadermodus (overgelaten aan het updateprogramma)</translation>
    </message>
    <message>
        <source>2751K found but cannot be opened</source>
        <translation>2751K gevonden, maar kan niet worden geopend</translation>
    </message>
    <message>
        <source>The 2751K tester</source>
        <translation>De 2751K-tester</translation>
    </message>
    <message>
        <source>The tester sent a reply that could not be read.<byte value="xd"/>
Please try again.</source>
        <translation>De tester stuurde een antwoord dat niet kon worden gelezen.<byte value="xd"/>
Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>No data has been received!<byte value="xd"/>
Select USB&gt;PC function in 2751K</source>
        <translation>Er zijn geen gegevens ontvangen!<byte value="xd"/>
Kies de functie USB&gt;PC op de 2751K</translation>
    </message>
    <message>
        <source>Kept tests (Ctrl+H)</source>
        <translation>Bewaarde tests (Ctrl+H)</translation>
    </message>
    <message>
        <source>This reading could not be kept in the test history: %1<byte value="xd"/>
It can still be reported and printed as usual.</source>
        <translation>Deze meting kon niet in de testgeschiedenis worden bewaard: %1<byte value="xd"/>
U kunt er nog steeds zoals gewoonlijk een rapport van maken en afdrukken.</translation>
    </message>
    <message>
        <source>Option not available, 2751K firmware must be updated to enable this function.</source>
        <translation>Optie niet beschikbaar: de firmware van de 2751K moet worden bijgewerkt om deze functie te gebruiken.</translation>
    </message>
    <message>
        <source>No data available !</source>
        <translation>Geen gegevens beschikbaar!</translation>
    </message>
    <message>
        <source>The curve download has stopped: %1.<byte value="xd"/>
Select USB&gt;PC function in 2751K and read the data again.</source>
        <translation>Het downloaden van de curve is gestopt: %1.<byte value="xd"/>
Kies de functie USB&gt;PC op de 2751K en lees de gegevens opnieuw.</translation>
    </message>
    <message>
        <source>The report could not be opened.<byte value="xd"/>
</source>
        <translation>Het rapport kon niet worden geopend.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The report could not be saved.<byte value="xd"/>
</source>
        <translation>Het rapport kon niet worden opgeslagen.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>H&amp;ome</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Read data</source>
        <translation>Gegevens &amp;lezen</translation>
    </message>
    <message>
        <source>Re&amp;port</source>
        <translation>&amp;Rapport</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Geschiedenis</translation>
    </message>
    <message>
        <source>Read the selected test from the tester (F5)</source>
        <translation>De geselecteerde test uit de tester lezen (F5)</translation>
    </message>
    <message>
        <source>Preview, print or save the report (Ctrl+P)</source>
        <translation>Rapport bekijken, afdrukken of opslaan (Ctrl+P)</translation>
    </message>
    <message>
        <source>Back to the start view (Alt+Home)</source>
        <translation>Terug naar het beginscherm (Alt+Home)</translation>
    </message>
    <message>
        <source>Tester connection</source>
        <translation>Verbinding met de tester</translation>
    </message>
    <message>
        <source>Tester state</source>
        <translation>Status van de tester</translation>
    </message>
    <message>
        <source>Program version</source>
        <translation>Programmaversie</translation>
    </message>
    <message>
        <source>%1, cylinders in bar: %2</source>
        <translation>%1, cilinders in bar: %2</translation>
    </message>
    <message>
        <source>%1: peak %2 %3, lowest %4 %3, %5 samples</source>
        <translation>%1: piek %2 %3, laagste %4 %3, %5 meetpunten</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Update from folder...</source>
        <translation>Bijwerken vanuit map...</translation>
    </message>
    <message>
        <source>Folder with the update files</source>
        <translation>Map met de updatebestanden</translation>
    </message>
    <message>
        <source>Restore previous version</source>
        <translation>Vorige versie herstellen</translation>
    </message>
    <message>
        <source>From the folder:</source>
        <translation>Uit de map:</translation>
    </message>
    <message>
        <source>The folder holds nothing newer than this program and the tester.</source>
        <translation>De map bevat niets nieuwers dan dit programma en de tester.</translation>
    </message>
    <message>
        <source>2751K in bootloader mode: no firmware on this PC to restore it; use Tools &gt; Update from folder... with the update files</source>
        <translation>2751K in bootloadermodus: geen firmware op deze pc om hem te herstellen; gebruik Extra &gt; Bijwerken vanuit map... met de updatebestanden</translation>
    </message>
    <message>
        <source>Tester in bootloader mode</source>
        <translation>Tester in bootloadermodus</translation>
    </message>
    <message>
        <source>The 2751K is in bootloader mode: its firmware was not completely written.

Restore firmware %1, kept on this PC from an earlier update?

(Or choose No and use Tools &gt; Update from folder... with the update files.)</source>
        <translation>De 2751K staat in bootloadermodus: zijn firmware is niet volledig geschreven.

Firmware %1 herstellen, op deze pc bewaard van een eerdere update?

(Of kies Nee en gebruik Extra &gt; Bijwerken vanuit map... met de updatebestanden.)</translation>
    </message>
    <message>
        <source>The updater could not be started; see the log.</source>
        <translation>Het updateprogramma kon niet worden gestart; zie het logboek.</translation>
    </message>
    <message>
        <source>Back up history...</source>
        <translation>Back-up van geschiedenis maken...</translation>
    </message>
    <message>
        <source>Back up history</source>
        <translation>Back-up van geschiedenis maken</translation>
    </message>
    <message>
        <source>History copies (*.sqlite)</source>
        <translation>Kopieën van de geschiedenis (*.sqlite)</translation>
    </message>
    <message>
        <source>Restore history...</source>
        <translation>Geschiedenis terugzetten...</translation>
    </message>
    <message>
        <source>Restore history</source>
        <translation>Geschiedenis terugzetten</translation>
    </message>
    <message>
        <source>History copies (*.sqlite);;All files (*)</source>
        <translation>Kopieën van de geschiedenis (*.sqlite);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>This history is kept on the PostgreSQL server %1. Back it up and restore it with the server&apos;s own tools (pg_dump and pg_restore).</source>
        <translation>Deze geschiedenis staat op de PostgreSQL-server %1. Maak back-ups en zet ze terug met de eigen hulpmiddelen van de server (pg_dump en pg_restore).</translation>
    </message>
    <message>
        <source>The history could not be backed up: %1</source>
        <translation>Er kon geen back-up van de geschiedenis worden gemaakt: %1</translation>
    </message>
    <message numerus="yes">
        <source>The history was backed up: %n test(s) in %1.</source>
        <translation>
            <numerusform>Back-up van de geschiedenis gemaakt: %n test in %1.</numerusform>
            <numerusform>Back-up van de geschiedenis gemaakt: %n tests in %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace every test in the history with the tests in %1?<byte value="xd"/>
The copy is checked first; if anything is wrong the history stays as it is.</source>
        <translation>Alle tests in de geschiedenis vervangen door de tests in %1?<byte value="xd"/>
De kopie wordt eerst gecontroleerd; als er iets mis is, blijft de geschiedenis zoals ze is.</translation>
    </message>
    <message>
        <source>The history was not restored and is as it was: %1</source>
        <translation>De geschiedenis is niet teruggezet en is gebleven zoals ze was: %1</translation>
    </message>
    <message numerus="yes">
        <source>The history was restored: %n test(s).</source>
        <translation>
            <numerusform>Geschiedenis teruggezet: %n test.</numerusform>
            <numerusform>Geschiedenis teruggezet: %n tests.</numerusform>
        </translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Instellingen...</translation>
    </message>
    <message>
        <source>Checking the copy ...</source>
        <translation>Kopie wordt gecontroleerd ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Cancelling ...</source>
        <translation>Bezig met annuleren ...</translation>
    </message>
    <message numerus="yes">
        <source>Checking the copy: %1 of %n test(s) read.</source>
        <translation>
            <numerusform>Kopie wordt gecontroleerd: %1 van %n test gelezen.</numerusform>
            <numerusform>Kopie wordt gecontroleerd: %1 van %n tests gelezen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPrincipal</name>
    <message>
        <source>2751K software updater</source>
        <translation>2751K-software-updater</translation>
    </message>
    <message>
        <source>The 2751K tester in bootloader mode</source>
        <translation>De 2751K-tester in bootloadermodus</translation>
    </message>
    <message>
        <source>the firmware file cannot be used (%1)</source>
        <translation>het firmwarebestand is onbruikbaar (%1)</translation>
    </message>
    <message>
        <source>Update failed: %1.</source>
        <translation>Update mislukt: %1.</translation>
    </message>
</context>
<context>
    <name>TestKind</name>
    <message>
        <source>Petrol Compression</source>
        <translation>Compressie benzine</translation>
    </message>
    <message>
        <source>Diesel Compression</source>
        <translation>Compressie diesel</translation>
    </message>
    <message>
        <source>High pressure common rail</source>
        <translation>Hoge druk common rail</translation>
    </message>
    <message>
        <source>Common rail high pressure (Bar)</source>
        <translation>Hoge druk common rail (Bar)</translation>
    </message>
    <message>
        <source>Turbo pressure</source>
        <translation>Turbodruk</translation>
    </message>
    <message>
        <source>Turbo pressure (mBar)</source>
        <translation>Turbodruk (mBar)</translation>
    </message>
    <message>
        <source>TURBO PRESSURE</source>
        <translation>TURBODRUK</translation>
    </message>
    <message>
        <source>FSI Pressure (Bar)</source>
        <translation>FSI-druk (Bar)</translation>
    </message>
    <message>
        <source>FSI PRESSURE</source>
        <translation>FSI-DRUK</translation>
    </message>
    <message>
        <source>TDI Pressure (Bar)</source>
        <translation>TDI-druk (Bar)</translation>
    </message>
    <message>
        <source>TDI PRESSURE</source>
        <translation>TDI-DRUK</translation>
    </message>
</context>
<context>
    <name>VehicleDialog</name>
    <message>
        <source>Vehicle</source>
        <translation>Voertuig</translation>
    </message>
    <message>
        <source>The engine code selects the engine&apos;s limits and reference curves.</source>
        <translation>De motorcode bepaalt de grenzen en referentiecurven van de motor.</translation>
    </message>
    <message>
        <source>last visit: %1</source>
        <translation>laatste bezoek: %1</translation>
    </message>
    <message>
        <source>Phone or e-mail of the customer</source>
        <translation>Telefoon of e-mail van de klant</translation>
    </message>
    <message>
        <source>Notes of this visit, kept with its readings</source>
        <translation>Notities bij dit bezoek, bewaard bij de metingen</translation>
    </message>
    <message>
        <source>Registration &amp;plate</source>
        <translation>&amp;Kenteken</translation>
    </message>
    <message>
        <source>&amp;VIN</source>
        <translation>V&amp;IN</translation>
    </message>
    <message>
        <source>&amp;Make and model</source>
        <translation>&amp;Merk en model</translation>
    </message>
    <message>
        <source>&amp;Engine code</source>
        <translation>Motor&amp;code</translation>
    </message>
    <message>
        <source>M&amp;ileage now (km)</source>
        <translation>Kilometer&amp;stand nu (km)</translation>
    </message>
    <message>
        <source>C&amp;ustomer</source>
        <translation>K&amp;lant</translation>
    </message>
    <message>
        <source>C&amp;ontact</source>
        <translation>C&amp;ontact</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Notities</translation>
    </message>
</context>
<context>
    <name>VehicleStrip</name>
    <message>
        <source>last visit %1</source>
        <translation>laatste bezoek %1</translation>
    </message>
    <message>
        <source>Pl&amp;ate</source>
        <translation>&amp;Kenteken</translation>
    </message>
    <message>
        <source>no vehicle</source>
        <translation>geen voertuig</translation>
    </message>
    <message>
        <source>The vehicle being tested: every reading is kept with it</source>
        <translation>Het voertuig dat wordt getest: elke meting wordt erbij bewaard</translation>
    </message>
    <message>
        <source>Registration plate</source>
        <translation>Kenteken</translation>
    </message>
    <message>
        <source>Current vehicle</source>
        <translation>Huidig voertuig</translation>
    </message>
    <message>
        <source>&amp;Vehicle...</source>
        <translation>&amp;Voertuig...</translation>
    </message>
    <message>
        <source>VIN, make and model, engine code, mileage, customer and notes</source>
        <translation>VIN, merk en model, motorcode, kilometerstand, klant en notities</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>Start with the next vehicle: the readings that follow are kept without this one</source>
        <translation>Verder met het volgende voertuig: de metingen die volgen worden zonder dit voertuig bewaard</translation>
    </message>
    <message>
        <source>No vehicle: readings are kept without one</source>
        <translation>Geen voertuig: metingen worden zonder voertuig bewaard</translation>
    </message>
    <message>
        <source>Vehicle... for its other details</source>
        <translation>Voertuig... voor de overige gegevens</translation>
    </message>
</context>
<context>
    <name>VehicleView</name>
    <message>
        <source>Vehicle</source>
        <translation>Voertuig</translation>
    </message>
    <message>
        <source>The engine code selects the engine&apos;s limits and reference curves.</source>
        <translation>De motorcode bepaalt de grenzen en referentiecurven van de motor.</translation>
    </message>
    <message>
        <source>&amp;Save details</source>
        <translation>&amp;Gegevens opslaan</translation>
    </message>
    <message>
        <source>Registration &amp;plate</source>
        <translation>&amp;Kenteken</translation>
    </message>
    <message>
        <source>&amp;VIN</source>
        <translation>V&amp;IN</translation>
    </message>
    <message>
        <source>&amp;Make and model</source>
        <translation>&amp;Merk en model</translation>
    </message>
    <message>
        <source>&amp;Engine code</source>
        <translation>Motor&amp;code</translation>
    </message>
    <message>
        <source>C&amp;ustomer</source>
        <translation>K&amp;lant</translation>
    </message>
    <message>
        <source>C&amp;ontact</source>
        <translation>C&amp;ontact</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Notities</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation>Kilometerstand</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultaat</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Oordeel</translation>
    </message>
    <message>
        <source>&amp;Report of this visit</source>
        <translation>&amp;Rapport van dit bezoek</translation>
    </message>
    <message>
        <source>&amp;Trend of</source>
        <translation>&amp;Verloop van</translation>
    </message>
    <message>
        <source>Reading the vehicle&apos;s tests ...</source>
        <translation>De tests van het voertuig worden gelezen ...</translation>
    </message>
    <message>
        <source>The vehicle cannot be shown: %1</source>
        <translation>Het voertuig kan niet worden getoond: %1</translation>
    </message>
    <message>
        <source>Shown read-only: %1</source>
        <translation>Alleen-lezen: %1</translation>
    </message>
    <message>
        <source>the history was made by a newer program.</source>
        <translation>de geschiedenis is door een nieuwer programma gemaakt.</translation>
    </message>
    <message>
        <source>unknown test</source>
        <translation>onbekende test</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>beschadigd</translation>
    </message>
    <message>
        <source>Vehicle without a plate</source>
        <translation>Voertuig zonder kenteken</translation>
    </message>
    <message>
        <source>Vehicle %1</source>
        <translation>Voertuig %1</translation>
    </message>
    <message>
        <source>%1: each cylinder across visits (%2)</source>
        <translation>%1: elke cilinder per bezoek (%2)</translation>
    </message>
    <message>
        <source>%1: peak across visits (%2)</source>
        <translation>%1: piek per bezoek (%2)</translation>
    </message>
    <message>
        <source>Cyl %1</source>
        <translation>Cil %1</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Piek</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Kenteken</translation>
    </message>
    <message>
        <source>VIN</source>
        <translation>VIN</translation>
    </message>
    <message>
        <source>Make and model</source>
        <translation>Merk en model</translation>
    </message>
    <message>
        <source>Engine code</source>
        <translation>Motorcode</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Klant</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Saving ...</source>
        <translation>Opslaan ...</translation>
    </message>
    <message>
        <source>Another PC changed this vehicle meanwhile: its details are shown.</source>
        <translation>Een andere pc heeft dit voertuig intussen gewijzigd: de gegevens daarvan worden getoond.</translation>
    </message>
    <message>
        <source>Vehicle changed meanwhile</source>
        <translation>Voertuig intussen gewijzigd</translation>
    </message>
    <message>
        <source>Another PC has changed this vehicle since it was shown here. Its details are now:

%1

Save your changes over them?</source>
        <translation>Een andere pc heeft dit voertuig gewijzigd sinds het hier werd getoond. De gegevens zijn nu:

%1

Uw wijzigingen eroverheen opslaan?</translation>
    </message>
    <message>
        <source>The vehicle details could not be saved: %1</source>
        <translation>De voertuiggegevens konden niet worden opgeslagen: %1</translation>
    </message>
    <message>
        <source>it is gone.</source>
        <translation>het bestaat niet meer.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Opgeslagen.</translation>
    </message>
    <message>
        <source>This test was kept without a vehicle.</source>
        <translation>Deze test is zonder voertuig bewaard.</translation>
    </message>
    <message>
        <source>it is no longer in the history.</source>
        <translation>het staat niet meer in de geschiedenis.</translation>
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
        <translation>Waarden</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cilinder</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>bar</translation>
    </message>
    <message>
        <source>% of highest</source>
        <translation>% van de hoogste</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>niet gemeten</translation>
    </message>
    <message>
        <source>Spread: %1 bar</source>
        <translation>Verschil: %1 bar</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Piek</translation>
    </message>
    <message>
        <source>%1 %2 (sample %3)</source>
        <translation>%1 %2 (meetpunt %3)</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Laagste</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Gemiddelde</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Meetpunten</translation>
    </message>
    <message>
        <source>Phone: %1</source>
        <translation>Telefoon: %1</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Kenteken</translation>
    </message>
    <message>
        <source>VIN</source>
        <translation>VIN</translation>
    </message>
    <message>
        <source>Make and model</source>
        <translation>Merk en model</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Klant</translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation>Kilometerstand</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum en tijd</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Monteur</translation>
    </message>
    <message>
        <source>Verdict: %1</source>
        <translation>Oordeel: %1</translation>
    </message>
    <message>
        <source>Every rule applied was met.</source>
        <translation>Aan alle toegepaste regels is voldaan.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
</context>
<context>
    <name>vexa2751k</name>
    <message>
        <source>%1 belongs to another build</source>
        <translation>%1 hoort bij een andere build</translation>
    </message>
    <message>
        <source>%1 is neither in %2 nor in %3</source>
        <translation>%1 staat niet in %2 en niet in %3</translation>
    </message>
    <message>
        <source>read: PDF reports cannot be made: %1</source>
        <translation>read: PDF-rapporten kunnen niet worden gemaakt: %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>to standard output</source>
        <translation>naar standaarduitvoer</translation>
    </message>
    <message>
        <source>%1: %2 needs a value (try &apos;vexa2751k %1 --help&apos;)</source>
        <translation>%1: %2 heeft een waarde nodig (probeer &apos;vexa2751k %1 --help&apos;)</translation>
    </message>
    <message>
        <source>%1: %2 given twice (try &apos;vexa2751k %1 --help&apos;)</source>
        <translation>%1: %2 twee keer opgegeven (probeer &apos;vexa2751k %1 --help&apos;)</translation>
    </message>
    <message>
        <source>%1: unknown option %2 (try &apos;vexa2751k %1 --help&apos;)</source>
        <translation>%1: onbekende optie %2 (probeer &apos;vexa2751k %1 --help&apos;)</translation>
    </message>
    <message>
        <source>devices: unexpected argument &apos;%1&apos; (try &apos;vexa2751k devices --help&apos;)</source>
        <translation>devices: onverwacht argument &apos;%1&apos; (probeer &apos;vexa2751k devices --help&apos;)</translation>
    </message>
    <message>
        <source>%1  %2  &quot;%3&quot;  </source>
        <translation>%1  %2  &quot;%3&quot;  </translation>
    </message>
    <message>
        <source>can be opened (ready for &apos;vexa2751k flash FILE&apos;)</source>
        <translation>kan worden geopend (klaar voor &apos;vexa2751k flash FILE&apos;)</translation>
    </message>
    <message>
        <source>can be opened</source>
        <translation>kan worden geopend</translation>
    </message>
    <message>
        <source>cannot be opened: %1; fix: %2</source>
        <translation>kan niet worden geopend: %1; oplossing: %2</translation>
    </message>
    <message>
        <source>no Vexa 2751K found (USB 04d8:f394, %1 devices): plug the tester in and turn it on</source>
        <translation>geen Vexa 2751K gevonden (USB 04d8:f394, %1 apparaten): sluit de tester aan en zet hem aan</translation>
    </message>
    <message>
        <source>%1 found, none can be opened by this user (see above)</source>
        <translation>gevonden: %1; deze gebruiker kan er geen openen (zie hierboven)</translation>
    </message>
    <message>
        <source>1 tester</source>
        <translation>1 tester</translation>
    </message>
    <message>
        <source>%1 testers</source>
        <translation>%1 testers</translation>
    </message>
    <message>
        <source>stopping at the tester&apos;s next report ...</source>
        <translation>stoppen bij het volgende rapport van de tester ...</translation>
    </message>
    <message>
        <source>interrupted before the tester was found; nothing was written</source>
        <translation>onderbroken voordat de tester werd gevonden; er is niets geschreven</translation>
    </message>
    <message>
        <source>Update failed: %1.%2</source>
        <translation>Update mislukt: %1.%2</translation>
    </message>
    <message>
        <source>flash: give one firmware file (try &apos;vexa2751k flash --help&apos;)</source>
        <translation>flash: geef één firmwarebestand op (probeer &apos;vexa2751k flash --help&apos;)</translation>
    </message>
    <message>
        <source>flash: --wait takes a number of seconds from 1 to 86400</source>
        <translation>flash: --wait verwacht een aantal seconden van 1 tot 86400</translation>
    </message>
    <message>
        <source>%1: refused: %2</source>
        <translation>%1: geweigerd: %2</translation>
    </message>
    <message>
        <source>Kept in the test history as test %1.</source>
        <translation>Bewaard in de testgeschiedenis als test %1.</translation>
    </message>
    <message>
        <source>six cylinders in </source>
        <translation>zes cilinders in </translation>
    </message>
    <message>
        <source>pressure curve in </source>
        <translation>drukcurve in </translation>
    </message>
    <message>
        <source> (firmware %1 or later)</source>
        <translation> (firmware %1 of later)</translation>
    </message>
    <message>
        <source>cannot open the log file %1: %2</source>
        <translation>kan het logbestand %1 niet openen: %2</translation>
    </message>
    <message>
        <source>read: which test? </source>
        <translation>read: welke test? </translation>
    </message>
    <message>
        <source>read: one test only (try &apos;vexa2751k read --help&apos;)</source>
        <translation>read: slechts één test (probeer &apos;vexa2751k read --help&apos;)</translation>
    </message>
    <message>
        <source>read: unknown test &apos;%1&apos;: %2</source>
        <translation>read: onbekende test &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>%1 samples, peak %2 %3</source>
        <translation>%1 meetpunten, piek %2 %3</translation>
    </message>
    <message>
        <source>eeprom: unexpected argument &apos;%1&apos; (try &apos;vexa2751k eeprom --help&apos;)</source>
        <translation>eeprom: onverwacht argument &apos;%1&apos; (probeer &apos;vexa2751k eeprom --help&apos;)</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos; (try &apos;vexa2751k --help&apos;)</source>
        <translation>onbekende opdracht &apos;%1&apos; (probeer &apos;vexa2751k --help&apos;)</translation>
    </message>
    <message>
        <source>the tester at %1 cannot be opened: %2; fix: %3</source>
        <translation>de tester op %1 kan niet worden geopend: %2; oplossing: %3</translation>
    </message>
    <message>
        <source>no tester found: plug the 2751K in, turn it on and select USB&gt;PC</source>
        <translation>geen tester gevonden: sluit de 2751K aan, zet hem aan en kies USB&gt;PC</translation>
    </message>
    <message>
        <source>No data has been received! Select USB&gt;PC function in 2751K</source>
        <translation>Er zijn geen gegevens ontvangen! Kies de functie USB&gt;PC op de 2751K</translation>
    </message>
    <message>
        <source>the tester sent a reply that could not be read: &quot;%1&quot;</source>
        <translation>de tester stuurde een antwoord dat niet kon worden gelezen: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>interrupted before the reading was asked for; nothing was changed on the tester</source>
        <translation>onderbroken voordat de meting werd opgevraagd; er is niets gewijzigd op de tester</translation>
    </message>
    <message>
        <source>No data available ! (the tester holds no such curve)</source>
        <translation>Geen gegevens beschikbaar! (de tester heeft deze curve niet)</translation>
    </message>
    <message>
        <source>interrupted before the EEPROM dump was asked for; nothing was changed on the tester</source>
        <translation>onderbroken voordat de EEPROM-dump werd opgevraagd; er is niets gewijzigd op de tester</translation>
    </message>
    <message>
        <source>reading the EEPROM (addresses 0 to %1) ...</source>
        <translation>EEPROM wordt gelezen (adressen 0 tot %1) ...</translation>
    </message>
    <message>
        <source> during the download (after sample %1 of %2)</source>
        <translation> tijdens het downloaden (na meetpunt %1 van %2)</translation>
    </message>
    <message>
        <source> during the EEPROM dump</source>
        <translation> tijdens de EEPROM-dump</translation>
    </message>
    <message>
        <source>the tester was unplugged%1; plug it in again and repeat</source>
        <translation>de tester is losgekoppeld%1; sluit hem opnieuw aan en herhaal</translation>
    </message>
    <message>
        <source>flash: --kept takes a firmware version number (try &apos;vexa2751k flash --help&apos;)</source>
        <translation>flash: --kept verwacht een versienummer van de firmware (probeer &apos;vexa2751k flash --help&apos;)</translation>
    </message>
    <message>
        <source>The history holds no limits for engine %1: the default limits apply.</source>
        <translation>De geschiedenis bevat geen grenzen voor motor %1: de standaardgrenzen gelden.</translation>
    </message>
    <message>
        <source>the reading could not be kept in the test history (%1): %2 (%3)</source>
        <translation>de uitlezing kon niet in de testgeschiedenis worden bewaard (%1): %2 (%3)</translation>
    </message>
    <message>
        <source>%1: %2 %</source>
        <translation>%1: %2 %</translation>
    </message>
    <message>
        <source>%1: not measured</source>
        <translation>%1: niet gemeten</translation>
    </message>
    <message>
        <source>measures: lowest %1 bar (cylinder %2), highest %3 bar (cylinder %4), spread %5 bar</source>
        <translation>metingen: laagste %1 bar (cilinder %2), hoogste %3 bar (cilinder %4), spreiding %5 bar</translation>
    </message>
    <message>
        <source>share of the highest: %1</source>
        <translation>aandeel van de hoogste: %1</translation>
    </message>
    <message>
        <source>measures: peak %1 %2 at sample %3, lowest %4 %2, mean %5 %2, stable level %6 %2 over %7 samples</source>
        <translation>metingen: piek %1 %2 bij meetpunt %3, laagste %4 %2, gemiddelde %5 %2, stabiel niveau %6 %2 over %7 meetpunten</translation>
    </message>
    <message>
        <source>verdict: %1</source>
        <translation>oordeel: %1</translation>
    </message>
    <message>
        <source>hint: %1</source>
        <translation>tip: %1</translation>
    </message>
    <message>
        <source>%1: %2 (try &apos;vexa2751k %1 --help&apos;)</source>
        <translation>%1: %2 (probeer &apos;vexa2751k %1 --help&apos;)</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 is langer dan %2 tekens</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 is leeg</translation>
    </message>
    <message>
        <source>--mileage takes whole kilometres from 0 to %1, not &apos;%2&apos;</source>
        <translation>--mileage neemt hele kilometers van 0 tot %1, niet &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1: there is no test history here: HistoryDatabase is not set and %2 does not exist</source>
        <translation>%1: er is hier geen testgeschiedenis: HistoryDatabase is niet ingesteld en %2 bestaat niet</translation>
    </message>
    <message>
        <source>%1: the test history (%2) cannot be opened: %3 (%4)</source>
        <translation>%1: de testgeschiedenis (%2) kan niet worden geopend: %3 (%4)</translation>
    </message>
    <message>
        <source>history: the tests cannot be listed: %1 (%2)</source>
        <translation>history: de tests kunnen niet worden opgesomd: %1 (%2)</translation>
    </message>
    <message>
        <source>test %1 is left out: %2</source>
        <translation>test %1 is weggelaten: %2</translation>
    </message>
    <message>
        <source>history show: there is no test %1 in the history</source>
        <translation>history show: er is geen test %1 in de geschiedenis</translation>
    </message>
    <message>
        <source>history show: test %1 cannot be read: %2 (%3)</source>
        <translation>history show: test %1 kan niet worden gelezen: %2 (%3)</translation>
    </message>
    <message>
        <source>test %1: %2</source>
        <translation>test %1: %2</translation>
    </message>
    <message>
        <source>taken: %1</source>
        <translation>uitgevoerd: %1</translation>
    </message>
    <message>
        <source>plate: %1</source>
        <translation>kenteken: %1</translation>
    </message>
    <message>
        <source>VIN: %1</source>
        <translation>VIN: %1</translation>
    </message>
    <message>
        <source>make and model: %1</source>
        <translation>merk en model: %1</translation>
    </message>
    <message>
        <source>mileage: %1 km</source>
        <translation>kilometerstand: %1 km</translation>
    </message>
    <message>
        <source>customer: %1</source>
        <translation>klant: %1</translation>
    </message>
    <message>
        <source>engine code: %1</source>
        <translation>motorcode: %1</translation>
    </message>
    <message>
        <source>firmware: %1</source>
        <translation>firmware: %1</translation>
    </message>
    <message>
        <source>cylinder %1: %2 bar</source>
        <translation>cilinder %1: %2 bar</translation>
    </message>
    <message>
        <source>notes: %1</source>
        <translation>notities: %1</translation>
    </message>
    <message>
        <source>history copy: --to takes a PostgreSQL address, postgresql://USER:PASSWORD@HOST:PORT/DATABASE (try &apos;vexa2751k history --help&apos;)</source>
        <translation>history copy: --to verwacht een PostgreSQL-adres, postgresql://GEBRUIKER:WACHTWOORD@HOST:POORT/DATABASE (probeer &apos;vexa2751k history --help&apos;)</translation>
    </message>
    <message>
        <source>history copy: %1 is the history in use already</source>
        <translation>history copy: %1 is al de gebruikte geschiedenis</translation>
    </message>
    <message>
        <source>history copy: %1: %2 (%3)</source>
        <translation>history copy: %1: %2 (%3)</translation>
    </message>
    <message>
        <source>%1 cannot be opened for writing</source>
        <translation>%1 kan niet worden geopend om te schrijven</translation>
    </message>
    <message>
        <source>history copy: %1 already holds %2 tests: nothing was copied (give --merge to add these to them)</source>
        <translation>history copy: %1 bevat al %2 tests: er is niets gekopieerd (geef --merge om deze toe te voegen)</translation>
    </message>
    <message>
        <source>the tests of %1 cannot be listed</source>
        <translation>de tests van %1 kunnen niet worden opgesomd</translation>
    </message>
    <message>
        <source>the engine limits cannot be read</source>
        <translation>de motorgrenzen kunnen niet worden gelezen</translation>
    </message>
    <message>
        <source>the limits of engine %1 cannot be copied</source>
        <translation>de grenzen van motor %1 kunnen niet worden gekopieerd</translation>
    </message>
    <message>
        <source>copying</source>
        <translation>kopiëren</translation>
    </message>
    <message>
        <source>test %1</source>
        <translation>test %1</translation>
    </message>
    <message>
        <source>test %1 is not copied: %2</source>
        <translation>test %1 wordt niet gekopieerd: %2</translation>
    </message>
    <message>
        <source>test %1 cannot be copied (%2 of %3 are; run the same command with --merge to copy the rest)</source>
        <translation>test %1 kan niet worden gekopieerd (%2 van %3 wel; voer dezelfde opdracht uit met --merge om de rest te kopiëren)</translation>
    </message>
    <message>
        <source>the reference curves cannot be read</source>
        <translation>de referentiecurves kunnen niet worden gelezen</translation>
    </message>
    <message>
        <source>the reference of engine %1 cannot be copied</source>
        <translation>de referentie van motor %1 kan niet worden gekopieerd</translation>
    </message>
    <message>
        <source>history copy: %1 holds %2 tests after the copy, not %3</source>
        <translation>history copy: %1 bevat na het kopiëren %2 tests, niet %3</translation>
    </message>
    <message>
        <source>history copy: test %1 and its copy %2 in %3 differ%4</source>
        <translation>history copy: test %1 en zijn kopie %2 in %3 verschillen%4</translation>
    </message>
    <message>
        <source>%1 tests were there already and were not copied again.</source>
        <translation>%1 tests stonden er al en zijn niet opnieuw gekopieerd.</translation>
    </message>
    <message>
        <source>To use it on this PC, write this line in the [Vexa_2751K] section of %1:</source>
        <translation>Om het op deze pc te gebruiken, zet u deze regel in de sectie [Vexa_2751K] van %1:</translation>
    </message>
    <message>
        <source>(with the password in place of ****)</source>
        <translation>(met het wachtwoord in plaats van ****)</translation>
    </message>
    <message>
        <source>history copy: %1 damaged tests were not copied</source>
        <translation>history copy: %1 beschadigde tests zijn niet gekopieerd</translation>
    </message>
    <message>
        <source>%1: %2 (try &apos;vexa2751k history --help&apos;)</source>
        <translation>%1: %2 (probeer &apos;vexa2751k history --help&apos;)</translation>
    </message>
    <message>
        <source>one output only: --json, --csv or --pdf</source>
        <translation>één uitvoer: --json, --csv of --pdf</translation>
    </message>
    <message>
        <source>unexpected argument (the address goes after --to)</source>
        <translation>onverwacht argument (het adres hoort na --to)</translation>
    </message>
    <message>
        <source>--to is needed</source>
        <translation>--to is nodig</translation>
    </message>
    <message>
        <source>which test? (its id)</source>
        <translation>welke test? (het nummer)</translation>
    </message>
    <message>
        <source>one test only</source>
        <translation>één test tegelijk</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a test id</source>
        <translation>&apos;%1&apos; is geen testnummer</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>onverwacht argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--plate is empty</source>
        <translation>--plate is leeg</translation>
    </message>
    <message>
        <source>unknown test &apos;%1&apos;: %2</source>
        <translation>onbekende test &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>--layout goes with --pdf</source>
        <translation>--layout hoort bij --pdf</translation>
    </message>
    <message>
        <source>unknown layout &apos;%1&apos;: standard or workshop</source>
        <translation>onbekende opmaak &apos;%1&apos;: standard of workshop</translation>
    </message>
    <message>
        <source>no command given: devices, read, eeprom, flash, update or history (try &apos;vexa2751k --help&apos;)</source>
        <translation>geen opdracht gegeven: devices, read, eeprom, flash, update of history (probeer &apos;vexa2751k --help&apos;)</translation>
    </message>
    <message>
        <source>the vehicles cannot be read</source>
        <translation>de voertuigen kunnen niet worden gelezen</translation>
    </message>
    <message>
        <source>the vehicle %1 cannot be copied</source>
        <translation>voertuig %1 kan niet worden gekopieerd</translation>
    </message>
    <message>
        <source>history copy: the vehicle %1 and its copy in %2 differ</source>
        <translation>history copy: voertuig %1 en zijn kopie in %2 verschillen</translation>
    </message>
    <message>
        <source>Copied %1 vehicles and %2 tests (%3 curves checked byte for byte), the limits of %4 engine codes and %5 reference curves to %6.</source>
        <translation>%1 voertuigen en %2 tests gekopieerd (%3 curves byte voor byte gecontroleerd), de grenzen van %4 motorcodes en %5 referentiecurves naar %6.</translation>
    </message>
</context>
<context>
    <name>vexa2751k help</name>
    <message>
        <source>Lists every Vexa 2751K present (USB 04d8:f394): its mode (normal, or bootloader for a
firmware update), its device node, and whether this user can open it. When it cannot be
opened, the line says why and gives the exact fix (usually the udev rule that ships with
the program).</source>
        <translation>Toont elke aangesloten Vexa 2751K (USB 04d8:f394): de modus (normaal, of bootloader voor een
firmware-update), het apparaatpad en of deze gebruiker hem kan openen. Als hij niet te openen
is, zegt de regel waarom en geeft hij de precieze oplossing (meestal de udev-regel die met het
programma wordt meegeleverd).</translation>
    </message>
    <message>
        <source>Exit status: 0 when at least one tester can be used, 1 when none is present or none can
be opened, 2 on wrong usage.</source>
        <translation>Afsluitstatus: 0 als ten minste één tester bruikbaar is, 1 als er geen is of geen te openen
is, 2 bij verkeerd gebruik.</translation>
    </message>
    <message>
        <source>Writes new firmware (an Intel HEX file such as Vexa2751K.hex) into the tester through its
USB bootloader, as the VexaFlash updater does:</source>
        <translation>Schrijft nieuwe firmware (een Intel HEX-bestand zoals Vexa2751K.hex) via de USB-bootloader
in de tester, zoals het updateprogramma VexaFlash doet:</translation>
    </message>
    <message>
        <source>FILE is loaded and checked first; a file VexaFlash would refuse is refused here too,
before anything is erased.</source>
        <translation>FILE wordt eerst geladen en gecontroleerd; een bestand dat VexaFlash zou weigeren, wordt
ook hier geweigerd, voordat er iets gewist wordt.</translation>
    </message>
    <message>
        <source>Turn the tester off, then hold its power button until it starts in bootloader mode;
the command waits for it (60 seconds unless --wait says otherwise).</source>
        <translation>Zet de tester uit en houd dan de aan/uit-knop ingedrukt tot hij in de bootloadermodus
start; de opdracht wacht daarop (60 seconden, tenzij --wait iets anders zegt).</translation>
    </message>
    <message>
        <source>The old program is erased and the new one written, with a progress bar on a
terminal (plain lines otherwise); the tester is reset and &quot;Update finished&quot; ends it.</source>
        <translation>Het oude programma wordt gewist en het nieuwe geschreven, met een voortgangsbalk in een
terminal (anders gewone regels); de tester wordt herstart en &quot;Update finished&quot; sluit af.</translation>
    </message>
    <message>
        <source>options:</source>
        <translation>opties:</translation>
    </message>
    <message>
        <source>how long to wait for the tester in bootloader mode (default 60)</source>
        <translation>hoe lang op de tester in bootloadermodus gewacht wordt (standaard 60)</translation>
    </message>
    <message>
        <source>write firmware kept on this computer by an earlier update (the newest, or
VERSION, an older one on purpose), checked again against the maker&apos;s
signature: restores a tester left in bootloader mode without the server</source>
        <translation>schrijft firmware die een eerdere update op deze computer heeft bewaard (de
nieuwste, of VERSION, bewust een oudere), opnieuw gecontroleerd met de
handtekening van de fabrikant: herstelt zonder de server een tester die in
bootloadermodus bleef</translation>
    </message>
    <message>
        <source>the workstation&apos;s settings file, for the maker&apos;s key (default: the user&apos;s)</source>
        <translation>het instellingenbestand van de werkplek, voor de sleutel van de fabrikant
(standaard: dat van de gebruiker)</translation>
    </message>
    <message>
        <source>Ctrl+C stops at the tester&apos;s next report and says what state the tester is left in.
Exit status: 0 updated, 1 file refused, no tester or update failed, 2 wrong usage.</source>
        <translation>Ctrl+C stopt bij het volgende bericht van de tester en zegt in welke toestand de tester blijft.
Afsluitstatus: 0 bijgewerkt, 1 bestand geweigerd, geen tester of update mislukt,
2 verkeerd gebruik.</translation>
    </message>
    <message>
        <source>usage:</source>
        <translation>gebruik:</translation>
    </message>
    <message>
        <source>The test history the Vexa_2751K window keeps (the setting HistoryDatabase, or the default
file when it exists).</source>
        <translation>De testgeschiedenis die het venster Vexa_2751K bijhoudt (de instelling HistoryDatabase, of het
standaardbestand als dat bestaat).</translation>
    </message>
    <message>
        <source>history lists the kept tests, newest first, one line each: id, date and time, test,
plate, customer, summary and verdict.</source>
        <translation>history toont de bewaarde tests, nieuwste eerst, één regel per test: id, datum en tijd, test,
kenteken, klant, samenvatting en oordeel.</translation>
    </message>
    <message>
        <source>only the tests of this vehicle; case, spaces, dashes and accents do
not matter (&quot;1234bcd&quot; finds &quot;1234 BCD&quot;)</source>
        <translation>alleen de tests van dit voertuig; hoofdletters, spaties, streepjes en
accenten doen er niet toe (&quot;1234bcd&quot; vindt &quot;1234 BCD&quot;)</translation>
    </message>
    <message>
        <source>only this test: petrol, diesel, hp, turbo, fsi or tdi</source>
        <translation>alleen deze test: petrol, diesel, hp, turbo, fsi of tdi</translation>
    </message>
    <message>
        <source>the list as JSON on standard output</source>
        <translation>de lijst als JSON op de standaarduitvoer</translation>
    </message>
    <message>
        <source>the listed tests with every value as CSV, as the window&apos;s &quot;Export&quot; writes them
(comma separated, point decimals)</source>
        <translation>de getoonde tests met alle waarden als CSV, zoals &quot;CSV exporteren&quot; in het
venster ze schrijft (kommagescheiden, punt als decimaalteken)</translation>
    </message>
    <message>
        <source>history show ID gives one kept test: its details, values, measures and verdict (the one
made when it was kept).</source>
        <translation>history show ID geeft één bewaarde test: de gegevens, waarden, metingen en het oordeel (dat
bij het bewaren werd gegeven).</translation>
    </message>
    <message>
        <source>as JSON on standard output</source>
        <translation>als JSON op de standaarduitvoer</translation>
    </message>
    <message>
        <source>as CSV on standard output</source>
        <translation>als CSV op de standaarduitvoer</translation>
    </message>
    <message>
        <source>the one-page report, as the window&apos;s &quot;Report&quot; prints it</source>
        <translation>het rapport van één pagina, zoals &quot;Rapport&quot; in het venster het afdrukt</translation>
    </message>
    <message>
        <source>the report&apos;s layout: standard (the test&apos;s own page) or workshop (the
workshop&apos;s details, the vehicle, the values, the verdict and the chart);
the setting ReportLayout when not given</source>
        <translation>de opmaak van het rapport: standard (de eigen pagina van de test) of
workshop (de gegevens van de werkplaats, het voertuig, de waarden, het
oordeel en de grafiek); zonder opgave de instelling ReportLayout</translation>
    </message>
    <message>
        <source>history copy copies every vehicle record and kept test (curves, verdicts, engine limits and
reference curves) into a PostgreSQL history, for a workshop whose PCs share one server.
It refuses a database that already holds tests, unless --merge is given: then the tests
there stay, the ones already copied are not copied again, and their engine limits and
references win. Afterwards the counts and every curve, byte for byte, are checked, and it
says the line to write in the settings file. The password is never shown.</source>
        <translation>history copy kopieert elk voertuigrecord en elke bewaarde test (curves, oordelen, motorlimieten
en referentiecurves) naar een PostgreSQL-geschiedenis, voor een werkplaats waarvan de pc&apos;s één
server delen. Een database die al tests bevat, wordt geweigerd, tenzij --merge is gegeven: dan
blijven de tests daar staan, worden al gekopieerde niet opnieuw gekopieerd en gaan hun
motorlimieten en referenties voor. Daarna worden de aantallen en elke curve byte voor byte
gecontroleerd, en noemt de opdracht de regel voor het instellingenbestand. Het wachtwoord
wordt nooit getoond.</translation>
    </message>
    <message>
        <source>the PostgreSQL history (as the setting HistoryDatabase takes it)</source>
        <translation>de PostgreSQL-geschiedenis (zoals de instelling HistoryDatabase die
aanneemt)</translation>
    </message>
    <message>
        <source>add to a database that already holds tests</source>
        <translation>toevoegen aan een database die al tests bevat</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 no history, no such test, a refused target or a failed copy or
output, 2 wrong usage.</source>
        <translation>Afsluitstatus: 0 klaar, 1 geen geschiedenis, geen zo&apos;n test, een geweigerd doel of een mislukte
kopie of uitvoer, 2 verkeerd gebruik.</translation>
    </message>
    <message>
        <source>Reads the test stored in the tester, exactly as &quot;Read data&quot; in the Vexa_2751K window: the
same requests, firmware check, time-outs and messages. TEST is one of</source>
        <translation>Leest de test die in de tester is opgeslagen, precies zoals &quot;Gegevens lezen&quot; in het venster
Vexa_2751K: dezelfde verzoeken, firmwarecontrole, wachttijden en meldingen. TEST is een van</translation>
    </message>
    <message>
        <source>Select USB&gt;PC on the tester first.</source>
        <translation>Kies eerst USB&gt;PC op de tester.</translation>
    </message>
    <message>
        <source>A compression test prints the cylinder lines as the window logs them; a curve prints its
sample count and peak, with a progress bar on a terminal during the download (plain lines
on standard error otherwise). Its measures and verdict follow on standard error: one line
per finding (the rule, the measured value, the limit and where the limit comes from) and
the hints. The JSON output carries them as &quot;measures&quot; and &quot;verdict&quot;.</source>
        <translation>Een compressietest drukt de cilinderregels af zoals het venster ze logt; een curve drukt het
aantal meetpunten en de piek af, met een voortgangsbalk in een terminal tijdens het downloaden
(anders gewone regels op de standaardfoutuitvoer). De metingen en het oordeel volgen op de
standaardfoutuitvoer: één regel per bevinding (de regel, de gemeten waarde, de limiet en waar
die limiet vandaan komt) en de tips. De JSON-uitvoer bevat ze als &quot;measures&quot; en &quot;verdict&quot;.</translation>
    </message>
    <message>
        <source>write the values as CSV (cylinder or sample number, value; point decimals)</source>
        <translation>schrijft de waarden als CSV (cilinder- of meetpuntnummer, waarde; punt als
decimaalteken)</translation>
    </message>
    <message>
        <source>print the result as JSON on standard output instead of text</source>
        <translation>drukt het resultaat als JSON af op de standaarduitvoer in plaats van tekst</translation>
    </message>
    <message>
        <source>write the one-page report as the window&apos;s &quot;Report&quot; prints it</source>
        <translation>schrijft het rapport van één pagina zoals &quot;Rapport&quot; in het venster het
afdrukt</translation>
    </message>
    <message>
        <source>judge with the limits and reference the test history holds for this
engine code (the defaults where it holds none); kept with the reading</source>
        <translation>beoordeelt met de limieten en de referentie die de geschiedenis voor deze
motorcode heeft (anders de standaardwaarden); bewaard bij de meting</translation>
    </message>
    <message>
        <source>append every log line (the tester&apos;s replies included) to FILE</source>
        <translation>voegt elke logregel (ook de antwoorden van de tester) toe aan FILE</translation>
    </message>
    <message>
        <source>keep the reading with this vehicle (its registration plate)</source>
        <translation>bewaart de meting bij dit voertuig (het kenteken)</translation>
    </message>
    <message>
        <source>the vehicle&apos;s VIN</source>
        <translation>het chassisnummer (VIN) van het voertuig</translation>
    </message>
    <message>
        <source>the customer&apos;s name</source>
        <translation>de naam van de klant</translation>
    </message>
    <message>
        <source>the mileage at this test, whole kilometres
(texts up to 200 characters; see &apos;vexa2751k history --help&apos;)</source>
        <translation>de kilometerstand bij deze test, in hele kilometers (teksten tot 200
tekens; zie &apos;vexa2751k history --help&apos;)</translation>
    </message>
    <message>
        <source>Ctrl+C during a curve download stops it at the tester&apos;s next report.
Exit status (about the reading, never the verdict): 0 read, 1 no tester, no reply, no data, refused by the firmware or
interrupted, 2 wrong usage.</source>
        <translation>Ctrl+C tijdens het downloaden van een curve stopt bij het volgende bericht van de tester.
Afsluitstatus (over de meting, nooit over het oordeel): 0 gelezen, 1 geen tester, geen
antwoord, geen gegevens, door de firmware geweigerd of onderbroken, 2 verkeerd gebruik.</translation>
    </message>
    <message>
        <source>Service dump of the tester&apos;s EEPROM, as &quot;Read EEPROM&quot; in the window: addresses 0 to 2200,
one line each (&quot;17 =   255&quot;), 2,201 lines on standard output or in FILE.</source>
        <translation>Servicedump van het EEPROM van de tester, zoals &quot;EEPROM lezen&quot; in het venster: adressen 0 tot
en met 2200, één regel per adres (&quot;17 =   255&quot;), 2201 regels op de standaarduitvoer of in FILE.</translation>
    </message>
    <message>
        <source>write the lines to FILE instead of standard output</source>
        <translation>schrijft de regels naar FILE in plaats van de standaarduitvoer</translation>
    </message>
    <message>
        <source>Ctrl+C stops the dump at the tester&apos;s next report.
Exit status: 0 dumped, 1 no tester, no reply or interrupted, 2 wrong usage.</source>
        <translation>Ctrl+C stopt de dump bij het volgende bericht van de tester.
Afsluitstatus: 0 gedumpt, 1 geen tester, geen antwoord of onderbroken, 2 verkeerd gebruik.</translation>
    </message>
    <message>
        <source>The Vexa 2751K pressure tester from the command line, built on the same code as the
Vexa_2751K window and the VexaFlash updater.</source>
        <translation>De Vexa 2751K-druktester op de opdrachtregel, gebouwd op dezelfde code als het venster
Vexa_2751K en het updateprogramma VexaFlash.</translation>
    </message>
    <message>
        <source>commands:</source>
        <translation>opdrachten:</translation>
    </message>
    <message>
        <source>list the testers present, their mode and whether they can be opened</source>
        <translation>toont de aangesloten testers, hun modus en of ze te openen zijn</translation>
    </message>
    <message>
        <source>read a test from the tester: petrol, diesel, hp, turbo, fsi or tdi</source>
        <translation>leest een test uit de tester: petrol, diesel, hp, turbo, fsi of tdi</translation>
    </message>
    <message>
        <source>service dump of the tester&apos;s EEPROM (2,201 lines)</source>
        <translation>servicedump van het EEPROM van de tester (2201 regels)</translation>
    </message>
    <message>
        <source>write new firmware (Intel HEX) through the tester&apos;s bootloader</source>
        <translation>schrijft nieuwe firmware (Intel HEX) via de bootloader van de tester</translation>
    </message>
    <message>
        <source>what is newer on the update server or in a folder; update from a folder</source>
        <translation>wat er nieuwer is op de updateserver of in een map; bijwerken
vanuit een map</translation>
    </message>
    <message>
        <source>the kept tests, newest first (of one vehicle)</source>
        <translation>de bewaarde tests, nieuwste eerst (van één voertuig)</translation>
    </message>
    <message>
        <source>one kept test: details, values, verdict; as JSON, CSV or PDF</source>
        <translation>één bewaarde test: gegevens, waarden, oordeel; als JSON, CSV of
PDF</translation>
    </message>
    <message>
        <source>copy the history onto a shared PostgreSQL server</source>
        <translation>kopieert de geschiedenis naar een gedeelde PostgreSQL-server</translation>
    </message>
    <message>
        <source>this text; &apos;vexa2751k COMMAND --help&apos; describes one command</source>
        <translation>deze tekst; &apos;vexa2751k COMMAND --help&apos; beschrijft één opdracht</translation>
    </message>
    <message>
        <source>print the program&apos;s name and version</source>
        <translation>drukt de naam en versie van het programma af</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 refused input or failed operation, 2 wrong usage.
Errors go to standard error as one line. Ctrl+C stops a download or a flash at the
tester&apos;s next report and says what state the tester is in.
The environment variable VEXA_HID_SOCKET_DIR selects emulated testers (see the README).</source>
        <translation>Afsluitstatus: 0 gelukt, 1 geweigerde invoer of mislukte bewerking, 2 verkeerd gebruik.
Fouten gaan als één regel naar de standaardfoutuitvoer. Ctrl+C stopt een download of een
flash bij het volgende bericht van de tester en zegt in welke toestand de tester is.
De omgevingsvariabele VEXA_HID_SOCKET_DIR kiest geëmuleerde testers (zie de README).</translation>
    </message>
    <message>
        <source>say what the update server (or, with --from, the folder) offers that is
newer, and change nothing</source>
        <translation>zegt wat de updateserver (of, met --from, de map) nieuwer aanbiedt, en
verandert niets</translation>
    </message>
    <message>
        <source>take the update from DIR, a folder (a USB stick, say) holding the files the
server offers: version.ini, Vexa_2751K, VexaFlash, Vexa2751K.hex and their
.minisig signatures. Every file gets the checks of the online update (the
maker&apos;s signature bound to its name and version, its size, newer only).
A newer program is put in place as the window does when it ends; newer
firmware is kept in the user&apos;s data folder for &apos;vexa2751k flash --kept&apos;.</source>
        <translation>neemt de update uit DIR, een map (een USB-stick bijvoorbeeld) met de
bestanden die de server aanbiedt: version.ini, Vexa_2751K, VexaFlash,
Vexa2751K.hex en hun .minisig-handtekeningen. Elk bestand krijgt de
controles van de online update (de handtekening van de fabrikant gebonden
aan naam en versie, de grootte, alleen nieuwer). Een nieuwer programma
wordt geplaatst zoals het venster doet bij het afsluiten; nieuwere firmware
wordt bewaard in de gegevensmap van de gebruiker voor
&apos;vexa2751k flash --kept&apos;.</translation>
    </message>
    <message>
        <source>put the previous program (Vexa_2751K_old, checked against the signature kept
when it was replaced) back in place; the version left is not fetched again
by the automatic update. An installed package goes back with the package
manager instead, as the message says.</source>
        <translation>zet het vorige programma terug (Vexa_2751K_old, gecontroleerd met de
handtekening die bij het vervangen werd bewaard); de verlaten versie wordt
niet opnieuw door de automatische update opgehaald. Een geïnstalleerd
pakket gaat terug met de pakketbeheerder, zoals de melding zegt.</translation>
    </message>
    <message>
        <source>the workstation&apos;s settings file (default: the user&apos;s)</source>
        <translation>het instellingenbestand van de werkplek (standaard: dat van de gebruiker)</translation>
    </message>
    <message>
        <source>append the update&apos;s log lines to FILE</source>
        <translation>voegt de logregels van de update toe aan FILE</translation>
    </message>
    <message>
        <source>What changes (or would change) goes to standard output, one line each; a refused file is an
error line. Exit status: 0 done or nothing newer, 1 a file refused or a change that cannot be
made, 2 wrong usage.</source>
        <translation>Wat verandert (of zou veranderen) gaat naar de standaarduitvoer, één regel per wijziging; een
geweigerd bestand is een foutregel. Afsluitstatus: 0 klaar of niets nieuwers, 1 een bestand
geweigerd of een wijziging die niet kan, 2 verkeerd gebruik.</translation>
    </message>
</context>
<context>
    <name>vexa::history::HistoryBackup</name>
    <message>
        <source>there is no history file to copy yet.</source>
        <translation>er is nog geen geschiedenisbestand om te kopiëren.</translation>
    </message>
    <message>
        <source>the copy cannot be written in that folder.</source>
        <translation>de kopie kan niet in die map worden geschreven.</translation>
    </message>
    <message>
        <source>the copy could not be written completely.</source>
        <translation>de kopie kon niet volledig worden geschreven.</translation>
    </message>
    <message>
        <source>the file is not a copy of a test history.</source>
        <translation>het bestand is geen kopie van een testgeschiedenis.</translation>
    </message>
    <message>
        <source>the file could not be found.</source>
        <translation>het bestand is niet gevonden.</translation>
    </message>
    <message>
        <source>the copy is damaged.</source>
        <translation>de kopie is beschadigd.</translation>
    </message>
    <message>
        <source>the copy was made by a newer version of this program.</source>
        <translation>de kopie is gemaakt door een nieuwere versie van dit programma.</translation>
    </message>
    <message>
        <source>test %1 of the copy cannot be read.</source>
        <translation>test %1 van de kopie kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>the history&apos;s folder takes no changes.</source>
        <translation>de map van de geschiedenis laat geen wijzigingen toe.</translation>
    </message>
    <message>
        <source>the restored history did not hold every test of the copy.</source>
        <translation>de teruggezette geschiedenis bevat niet alle tests van de kopie.</translation>
    </message>
    <message>
        <source>the folder of the daily copies cannot be made.</source>
        <translation>de map voor de dagelijkse kopieën kan niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>the check of the copy was cancelled.</source>
        <translation>de controle van de kopie is geannuleerd.</translation>
    </message>
</context>
<context>
    <name>vexa::history::HistoryModel</name>
    <message>
        <source>unknown date</source>
        <translation>onbekende datum</translation>
    </message>
    <message>
        <source>unknown test</source>
        <translation>onbekende test</translation>
    </message>
</context>
<context>
    <name>vexa::history::HistoryStore</name>
    <message>
        <source>its kind of test is not known</source>
        <translation>het soort test is onbekend</translation>
    </message>
    <message>
        <source>its date is impossible</source>
        <translation>de datum is onmogelijk</translation>
    </message>
    <message>
        <source>a cylinder&apos;s value is beyond what a tester sends</source>
        <translation>de waarde van een cilinder ligt buiten wat een tester stuurt</translation>
    </message>
    <message>
        <source>its number of samples is impossible</source>
        <translation>het aantal meetpunten is onmogelijk</translation>
    </message>
    <message>
        <source>the test is damaged: %1.</source>
        <translation>de test is beschadigd: %1.</translation>
    </message>
    <message>
        <source>its peak is beyond what a tester sends</source>
        <translation>de piek ligt buiten wat een tester stuurt</translation>
    </message>
    <message>
        <source>its curve is missing</source>
        <translation>de curve ontbreekt</translation>
    </message>
    <message>
        <source>its curve does not match its number of samples</source>
        <translation>de curve klopt niet met het aantal meetpunten</translation>
    </message>
    <message>
        <source>a sample is beyond what a tester sends</source>
        <translation>een meetpunt ligt buiten wat een tester stuurt</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>beschadigd: %1</translation>
    </message>
    <message>
        <source>the history&apos;s database could not be reached.</source>
        <translation>de database van de geschiedenis was niet bereikbaar.</translation>
    </message>
    <message>
        <source>the history is in use by another program and could not be written in time.</source>
        <translation>de geschiedenis is in gebruik door een ander programma en kon niet op tijd worden geschreven.</translation>
    </message>
    <message>
        <source>the history can only be read (its file or its server takes no changes).</source>
        <translation>de geschiedenis kan alleen worden gelezen (het bestand of de server neemt geen wijzigingen aan).</translation>
    </message>
    <message>
        <source>there is no room left for the history.</source>
        <translation>er is geen ruimte meer voor de geschiedenis.</translation>
    </message>
    <message>
        <source>the history&apos;s database is damaged.</source>
        <translation>de database van de geschiedenis is beschadigd.</translation>
    </message>
    <message>
        <source>the history was made by a newer version of this program, so it is only shown, not changed.</source>
        <translation>de geschiedenis is gemaakt door een nieuwere versie van dit programma en wordt dus alleen getoond, niet gewijzigd.</translation>
    </message>
    <message>
        <source>the history&apos;s database reported a fault.</source>
        <translation>de database van de geschiedenis meldde een fout.</translation>
    </message>
    <message>
        <source>limits need an engine code.</source>
        <translation>grenzen hebben een motorcode nodig.</translation>
    </message>
    <message>
        <source>that test is not in the history.</source>
        <translation>die test staat niet in de geschiedenis.</translation>
    </message>
    <message>
        <source>only a kept curve can be a reference.</source>
        <translation>alleen een bewaarde curve kan een referentie zijn.</translation>
    </message>
    <message>
        <source>a reference needs the vehicle&apos;s engine code.</source>
        <translation>een referentie heeft de motorcode van het voertuig nodig.</translation>
    </message>
    <message>
        <source>a vehicle needs a plate or a VIN.</source>
        <translation>een voertuig heeft een kenteken of een VIN nodig.</translation>
    </message>
    <message>
        <source>another vehicle has the plate %1.</source>
        <translation>een ander voertuig heeft het kenteken %1 al.</translation>
    </message>
    <message>
        <source>that vehicle is not in the history.</source>
        <translation>dat voertuig staat niet in de geschiedenis.</translation>
    </message>
    <message>
        <source>the history&apos;s database server could not be verified: its certificate does not match the server&apos;s name or the CA certificate (sslmode and sslrootcert in HistoryDatabase).</source>
        <translation>de databaseserver van de historie kon niet worden geverifieerd: het certificaat past niet bij de naam van de server of bij het CA-certificaat (sslmode en sslrootcert in HistoryDatabase).</translation>
    </message>
    <message>
        <source>another vehicle without a plate has the VIN %1.</source>
        <translation>een ander voertuig zonder kenteken heeft het VIN %1.</translation>
    </message>
</context>
<context>
    <name>vexa::measurements</name>
    <message>
        <source>%1: the lowest peak is above the highest.</source>
        <translation>%1: de laagste piek ligt boven de hoogste.</translation>
    </message>
    <message>
        <source>%1: the lowest stable level is above the highest.</source>
        <translation>%1: het laagste stabiele niveau ligt boven het hoogste.</translation>
    </message>
</context>
<context>
    <name>vexa::measurements::CurveChart</name>
    <message>
        <source>Drag a frame from top left to bottom right to zoom in.
Double-click, right-click or press Esc to see the whole curve again.</source>
        <translation>Sleep een kader van linksboven naar rechtsonder om in te zoomen.
Dubbelklik, klik rechts of druk op Esc om de hele curve weer te zien.</translation>
    </message>
    <message>
        <source>Sample %1: %2</source>
        <translation>Meetpunt %1: %2</translation>
    </message>
    <message>
        <source>Peak %1</source>
        <translation>Piek %1</translation>
    </message>
</context>
<context>
    <name>vexa::reports::OutputOptionsDialog</name>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Long side</source>
        <translation>Lange zijde</translation>
    </message>
    <message>
        <source>Short side</source>
        <translation>Korte zijde</translation>
    </message>
    <message>
        <source>Send report to</source>
        <translation>Rapport sturen naar</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Default printer</source>
        <translation>Standaardprinter</translation>
    </message>
    <message>
        <source>Preview Setup</source>
        <translation>Voorbeeldinstellingen</translation>
    </message>
    <message>
        <source>Zoom (%):</source>
        <translation>Zoom (%):</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>&amp;Voorbeeld</translation>
    </message>
    <message>
        <source>P&amp;rinter</source>
        <translation>&amp;Printer</translation>
    </message>
    <message>
        <source>Printer &amp;Setup...</source>
        <translation>Printer&amp;instellingen...</translation>
    </message>
    <message>
        <source>&amp;Copies:</source>
        <translation>&amp;Exemplaren:</translation>
    </message>
    <message>
        <source>C&amp;ollate</source>
        <translation>S&amp;orteren</translation>
    </message>
    <message>
        <source>&amp;Duplex:</source>
        <translation>&amp;Dubbelzijdig:</translation>
    </message>
    <message>
        <source>Preview Se&amp;tup...</source>
        <translation>Voorbeeldin&amp;stellingen...</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Standard report</source>
        <translation>Standaardrapport</translation>
    </message>
    <message>
        <source>Workshop report</source>
        <translation>Werkplaatsrapport</translation>
    </message>
    <message>
        <source>&amp;Layout:</source>
        <translation>Op&amp;maak:</translation>
    </message>
</context>
<context>
    <name>vexa::reports::ReportPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Opslaan...</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Whole page</source>
        <translation>Hele pagina</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Rapport opslaan</translation>
    </message>
</context>
<context>
    <name>vexa::session::TesterSession</name>
    <message>
        <source>the tester did not answer for %1 seconds</source>
        <translation>de tester antwoordde %1 seconden lang niet</translation>
    </message>
    <message>
        <source>for %1 seconds the tester sent only replies that could not be used (%2, the last: %3)</source>
        <translation>%1 seconden lang stuurde de tester alleen onbruikbare antwoorden (%2, het laatste: %3)</translation>
    </message>
    <message>
        <source>1 reply</source>
        <translation>1 antwoord</translation>
    </message>
    <message>
        <source>%1 replies</source>
        <translation>%1 antwoorden</translation>
    </message>
</context>
<context>
    <name>vexa::settings</name>
    <message>
        <source>No keyring of the desktop answered, so the passwords stay in the settings file &quot;%1&quot;, which only your user can read.

When a keyring (such as GNOME Keyring) runs, they move into it at the next start.</source>
        <translation>Geen sleutelbos van het bureaublad reageerde, dus de wachtwoorden blijven in het instellingenbestand &quot;%1&quot;, dat alleen uw gebruiker kan lezen.

Als er een sleutelbos draait (bijvoorbeeld GNOME Keyring), gaan ze er bij de volgende start naartoe.</translation>
    </message>
</context>
<context>
    <name>vexa::update::KeptFirmware</name>
    <message>
        <source>no firmware is kept</source>
        <translation>er is geen firmware bewaard</translation>
    </message>
    <message>
        <source>no firmware %1 is kept</source>
        <translation>er is geen firmware %1 bewaard</translation>
    </message>
    <message>
        <source>the kept firmware %1 could not be verified (%2)</source>
        <translation>de bewaarde firmware %1 kon niet worden gecontroleerd (%2)</translation>
    </message>
</context>
<context>
    <name>vexa::update::UpdateSource</name>
    <message>
        <source>the signature file is missing in the folder</source>
        <translation>het handtekeningbestand ontbreekt in de map</translation>
    </message>
    <message>
        <source>the signature file is not one</source>
        <translation>het handtekeningbestand is geen handtekening</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>kan %1 niet schrijven</translation>
    </message>
    <message>
        <source>larger than its limit of %1 bytes</source>
        <translation>groter dan de grens van %1 bytes</translation>
    </message>
    <message>
        <source>cannot store %1</source>
        <translation>kan %1 niet opslaan</translation>
    </message>
</context>
<context>
    <name>vexa::update::Updater</name>
    <message>
        <source>Transfer timed out</source>
        <translation>Time-out bij de overdracht</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be verified (%2) and has been deleted.</source>
        <translation>Het bestand &quot;%1&quot; kon niet worden gecontroleerd (%2) en is verwijderd.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be verified (%2); it could not be deleted and is not used.</source>
        <translation>Het bestand &quot;%1&quot; kon niet worden gecontroleerd (%2); het kon niet worden verwijderd en wordt niet gebruikt.</translation>
    </message>
    <message>
        <source>The update server could not be reached over a verified encrypted connection (TLS): %1.
Nothing was downloaded.</source>
        <translation>De updateserver kon niet worden bereikt via een gecontroleerde versleutelde verbinding (TLS): %1.
Er is niets gedownload.</translation>
    </message>
    <message>
        <source>Version %1 of Vexa_2751K is available, but this program cannot update itself: its folder &quot;%2&quot; cannot be written.

If the program was installed as a package, install the newer package (with your system&apos;s package manager or software centre). Otherwise ask whoever installed it to put the new version in place.</source>
        <translation>Versie %1 van Vexa_2751K is beschikbaar, maar dit programma kan zichzelf niet bijwerken: in de map &quot;%2&quot; kan niet worden geschreven.

Is het programma als pakket geïnstalleerd, installeer dan het nieuwere pakket (met het pakketbeheer of het softwarecentrum van uw systeem). Vraag anders degene die het heeft geïnstalleerd de nieuwe versie te plaatsen.</translation>
    </message>
    <message>
        <source>New firmware for 2751K has been found,<byte value="xd"/>
press OK to update.</source>
        <translation>Er is nieuwe firmware voor de 2751K gevonden,<byte value="xd"/>
druk op OK om bij te werken.</translation>
    </message>
    <message>
        <source>This program was installed as a package: its folder &quot;%1&quot; cannot be written. Go back to the previous version with your system&apos;s package manager (for example: sudo apt-get install vexa-2751k=VERSION).</source>
        <translation>Dit programma is als pakket geïnstalleerd: de map &quot;%1&quot; is niet schrijfbaar. Ga terug naar de vorige versie met het pakketbeheer van het systeem (bijvoorbeeld: sudo apt-get install vexa-2751k=VERSION).</translation>
    </message>
    <message>
        <source>There is no previous version (%1) in &quot;%2&quot;.</source>
        <translation>Er is geen vorige versie (%1) in &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The previous version has no kept signature, so it cannot be checked; it is not put back.</source>
        <translation>De vorige versie heeft geen bewaarde handtekening en kan dus niet worden gecontroleerd; ze wordt niet teruggezet.</translation>
    </message>
    <message>
        <source>The previous version does not match its kept signature (%1); it is not put back.</source>
        <translation>De vorige versie komt niet overeen met haar bewaarde handtekening (%1); ze wordt niet teruggezet.</translation>
    </message>
    <message>
        <source>Version %1 of Vexa_2751K is put back when the program ends.</source>
        <translation>Versie %1 van Vexa_2751K wordt teruggezet wanneer het programma stopt.</translation>
    </message>
    <message>
        <source>First keep a copy of the tester&apos;s EEPROM</source>
        <translation>Eerst een kopie van de EEPROM van de tester bewaren</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Firmware-update</translation>
    </message>
    <message>
        <source>The tester&apos;s EEPROM could not be read and kept, so its state before the update is not on record.

Update the firmware anyway?</source>
        <translation>De EEPROM van de tester kon niet worden gelezen en bewaard, dus de toestand van vóór de update is niet vastgelegd.

De firmware toch bijwerken?</translation>
    </message>
</context>
</TS>
