<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>Compression</name>
    <message>
        <source>Cylinder # %1: %2 Bar</source>
        <translation>%1. henger: %2 Bar</translation>
    </message>
    <message>
        <source>Cyl # %1</source>
        <translation>%1. henger</translation>
    </message>
</context>
<context>
    <name>DeviceAccess</name>
    <message>
        <source>can be opened</source>
        <translation>megnyitható</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>hozzáférés megtagadva</translation>
    </message>
    <message>
        <source>busy</source>
        <translation>foglalt</translation>
    </message>
    <message>
        <source>gone</source>
        <translation>eltűnt</translation>
    </message>
    <message>
        <source>impossible report length</source>
        <translation>lehetetlen jelentéshossz</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>nem nyitható meg</translation>
    </message>
    <message>
        <source>Then unplug the tester and plug it in again.</source>
        <translation>Ezután húzza ki a műszert, és csatlakoztassa újra.</translation>
    </message>
    <message>
        <source>The udev rule %1 is installed but was not in force when the tester was plugged in. Run:
    %2
%3
If it still fails, log in at the computer itself (the rule lets the local user open the tester).</source>
        <translation>A(z) %1 udev-szabály telepítve van, de nem volt érvényben, amikor a műszert csatlakoztatta. Futtassa:
    %2
%3
Ha továbbra sem sikerül, jelentkezzen be közvetlenül a számítógépen (a szabály a helyi felhasználónak engedi megnyitni a műszert).</translation>
    </message>
    <message>
        <source>The package installs the rule as %1; in the program&apos;s source tree it is %2 (run the command in the folder that holds it).</source>
        <translation>A csomag %1 néven telepíti a szabályt; a program forrásfájában ez a(z) %2 (a parancsot a szabályt tartalmazó mappában futtassa).</translation>
    </message>
    <message>
        <source>The rule is %1.</source>
        <translation>A szabály: %1.</translation>
    </message>
    <message>
        <source>Linux lets only the administrator open the tester until the udev rule that comes with the program is installed. %1 Run:
    %2
%3</source>
        <translation>A Linux csak a rendszergazdának engedi megnyitni a műszert, amíg a programhoz mellékelt udev-szabály nincs telepítve. %1 Futtassa:
    %2
%3</translation>
    </message>
    <message>
        <source>Another program holds the tester: close it (the updater VexaFlash, or a second copy of this program).
%1</source>
        <translation>Egy másik program használja a műszert: zárja be (a VexaFlash frissítőt vagy a program második példányát).
%1</translation>
    </message>
    <message>
        <source>The tester left while it was being opened. Plug it in again.</source>
        <translation>A műszer megnyitás közben eltűnt. Csatlakoztassa újra.</translation>
    </message>
    <message>
        <source>The device says its reports are longer than a USB HID report can be: it is not a working 2751K tester and is not used.</source>
        <translation>Az eszköz hosszabb jelentéseket jelez, mint amilyen egy USB HID jelentés lehet: nem működő 2751K műszer, ezért nem használjuk.</translation>
    </message>
    <message>
        <source>Unplug the tester and plug it in again. If it happens again, try another USB port or cable.</source>
        <translation>Húzza ki a műszert, és csatlakoztassa újra. Ha ismét előfordul, próbáljon másik USB-portot vagy kábelt.</translation>
    </message>
    <message>
        <source>%1 was found but cannot be opened: %2.</source>
        <translation>%1 megtalálva, de nem nyitható meg: %2.</translation>
    </message>
</context>
<context>
    <name>Diagnosis</name>
    <message>
        <source>reference: test %1 of %2</source>
        <translation>referencia: %1. mérés, %2</translation>
    </message>
    <message>
        <source>no verdict</source>
        <translation>nincs értékelés</translation>
    </message>
    <message>
        <source>good</source>
        <translation>jó</translation>
    </message>
    <message>
        <source>check</source>
        <translation>ellenőrizendő</translation>
    </message>
    <message>
        <source>fault</source>
        <translation>hiba</translation>
    </message>
    <message>
        <source>lowest cylinder at least %1 %2</source>
        <translation>a legalacsonyabb henger legalább %1 %2</translation>
    </message>
    <message>
        <source>lowest cylinder at least %1 % of the highest</source>
        <translation>a legalacsonyabb henger legalább a legmagasabb %1 %-a</translation>
    </message>
    <message>
        <source>cylinders at most %1 %2 apart</source>
        <translation>a hengerek közti eltérés legfeljebb %1 %2</translation>
    </message>
    <message>
        <source>peak at least %1 %2</source>
        <translation>csúcs legalább %1 %2</translation>
    </message>
    <message>
        <source>peak at most %1 %2</source>
        <translation>csúcs legfeljebb %1 %2</translation>
    </message>
    <message>
        <source>stable level at least %1 %2</source>
        <translation>stabil szint legalább %1 %2</translation>
    </message>
    <message>
        <source>stable level at most %1 %2</source>
        <translation>stabil szint legfeljebb %1 %2</translation>
    </message>
    <message>
        <source>peak within ±%1 % of the reference&apos;s %2</source>
        <translation>csúcs a referencia %2 értékének ±%1 %-án belül</translation>
    </message>
    <message>
        <source>stable level within ±%1 % of the reference&apos;s %2</source>
        <translation>stabil szint a referencia %2 értékének ±%1 %-án belül</translation>
    </message>
    <message>
        <source>check: %1</source>
        <translation>ellenőrizendő: %1</translation>
    </message>
    <message>
        <source>fault: %1</source>
        <translation>hiba: %1</translation>
    </message>
    <message>
        <source>%1 away</source>
        <translation>%1 eltérés</translation>
    </message>
    <message>
        <source>cylinder %1</source>
        <translation>%1. henger</translation>
    </message>
    <message>
        <source>cylinders %1</source>
        <translation>hengerek: %1</translation>
    </message>
    <message>
        <source>%1: %2; measured %3; limit from %4</source>
        <translation>%1: %2; mért érték %3; határérték forrása: %4</translation>
    </message>
    <message>
        <source>Cylinder %1: try a wet test (a little oil in the cylinder, then measure again): a rise points at the rings, no rise at the valves.</source>
        <translation>%1. henger: végezzen olajos próbát (kevés olaj a hengerbe, majd újramérés): ha nő az érték, a dugattyúgyűrűk, ha nem, a szelepek a hibásak.</translation>
    </message>
    <message>
        <source>Cylinder %1: on a diesel a wet test is not advised (oil can damage the engine and the result is not conclusive); look at the valves, the rings and the injector seal instead.</source>
        <translation>%1. henger: dízelmotornál az olajos próba nem ajánlott (az olaj károsíthatja a motort, és az eredmény nem egyértelmű); ellenőrizze inkább a szelepeket, a dugattyúgyűrűket és a befecskendező tömítését.</translation>
    </message>
    <message>
        <source>Cylinders %1 are neighbours and both low: check the head gasket between them.</source>
        <translation>A(z) %1 hengerek szomszédosak és mindkettő alacsony: ellenőrizze a köztük lévő hengerfejtömítést.</translation>
    </message>
    <message>
        <source>engine limits for %1</source>
        <translation>a(z) %1 motor határértékei</translation>
    </message>
    <message>
        <source>default: petrol service-manual minimums run from 6,9 to 10,8 bar</source>
        <translation>alapértelmezés: a benzinmotorok szervizkönyvi minimumai 6,9 és 10,8 bar között vannak</translation>
    </message>
    <message>
        <source>default: diesel service-manual limits run from 18 to 24 bar</source>
        <translation>alapértelmezés: a dízelmotorok szervizkönyvi határértékei 18 és 24 bar között vannak</translation>
    </message>
    <message>
        <source>default: manuals ask 70 to 75 % of the highest; check at CompressionWarnPercent (%1 %)</source>
        <translation>alapértelmezés: a kézikönyvek a legmagasabb 70–75 %-át kérik; ellenőrizendő a CompressionWarnPercent értéknél (%1 %)</translation>
    </message>
    <message>
        <source>default: manuals allow 1 to 3 bar between cylinders; within 10 % is good practice</source>
        <translation>alapértelmezés: a kézikönyvek 1–3 bar eltérést engednek a hengerek között; 10 %-on belül jó gyakorlat</translation>
    </message>
    <message>
        <source>default: diesel manuals allow 2 to 3 bar between cylinders</source>
        <translation>alapértelmezés: a dízel kézikönyvek 2–3 bar eltérést engednek a hengerek között</translation>
    </message>
</context>
<context>
    <name>DiagnosisPanel</name>
    <message>
        <source>Verdict: %1</source>
        <translation>Értékelés: %1</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Tipp: %1</translation>
    </message>
    <message numerus="yes">
        <source>Every rule met (%n rule(s) applied).</source>
        <translation>
            <numerusform>Minden szabály teljesül (%n szabály alkalmazva).</numerusform>
        </translation>
    </message>
    <message>
        <source>Cyl # %1</source>
        <translation>%1. henger</translation>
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
        <translation>nincs mérve</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Eltérés</translation>
    </message>
    <message>
        <source>No cylinder was measured.</source>
        <translation>Egyik henger sincs megmérve.</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Csúcs</translation>
    </message>
    <message>
        <source>#%1</source>
        <translation>#%1</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Legkisebb</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Átlag</translation>
    </message>
    <message>
        <source>Stable level</source>
        <translation>Stabil szint</translation>
    </message>
    <message>
        <source>Stable for</source>
        <translation>Stabil ennyi ideig</translation>
    </message>
    <message numerus="yes">
        <source>%n sample(s)</source>
        <translation>
            <numerusform>%n mintavétel</numerusform>
        </translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Mintavételek</translation>
    </message>
    <message>
        <source>No rule applies: a curve is judged by the limits or the reference curve of the vehicle&apos;s engine code (see the history).</source>
        <translation>Nincs alkalmazható szabály: a görbét a jármű motorkódjához tartozó határértékek vagy referenciagörbe alapján kell értékelni (lásd az előzményeket).</translation>
    </message>
</context>
<context>
    <name>EngineLimitsDialog</name>
    <message>
        <source>not set</source>
        <translation>nincs megadva</translation>
    </message>
    <message>
        <source>Engine limits</source>
        <translation>Motorhatárértékek</translation>
    </message>
    <message>
        <source>Compression (bar)</source>
        <translation>Kompresszió (bar)</translation>
    </message>
    <message>
        <source>Lowest cylinder</source>
        <translation>Legalacsonyabb henger</translation>
    </message>
    <message>
        <source>Highest minus lowest</source>
        <translation>Legmagasabb mínusz legalacsonyabb</translation>
    </message>
    <message>
        <source>Lowest &amp;cylinder at least</source>
        <translation>Legalacsonyabb &amp;henger legalább</translation>
    </message>
    <message>
        <source>Highest minus lowest at &amp;most</source>
        <translation>Legmagasabb mínusz legalacsonyabb leg&amp;feljebb</translation>
    </message>
    <message>
        <source>Curves (in the test&apos;s unit)</source>
        <translation>Görbék (a mérés egységében)</translation>
    </message>
    <message>
        <source>Peak at least</source>
        <translation>Csúcs legalább</translation>
    </message>
    <message>
        <source>Peak at most</source>
        <translation>Csúcs legfeljebb</translation>
    </message>
    <message>
        <source>Stable level at least</source>
        <translation>Stabil szint legalább</translation>
    </message>
    <message>
        <source>Stable level at most</source>
        <translation>Stabil szint legfeljebb</translation>
    </message>
    <message>
        <source>Empty fields keep the default rules. A test keeps the verdict it was given; new limits judge the readings to come.</source>
        <translation>Az üres mezők az alapértelmezett szabályokat tartják meg. Egy mérés megtartja a kapott értékelést; az új határértékek a következő méréseket értékelik.</translation>
    </message>
    <message>
        <source>&amp;Engine code</source>
        <translation>&amp;Motorkód</translation>
    </message>
    <message>
        <source>Give the engine code these limits are for.</source>
        <translation>Adja meg a motorkódot, amelyre ezek a határértékek vonatkoznak.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a limit (a number from 0 to 9999, or empty).</source>
        <translation>%1: „%2” nem határérték (0 és 9999 közötti szám vagy üres).</translation>
    </message>
    <message>
        <source>The limits were not kept: %1</source>
        <translation>A határértékek mentése nem sikerült: %1</translation>
    </message>
    <message>
        <source>Reading the limits ...</source>
        <translation>A határértékek olvasása ...</translation>
    </message>
    <message>
        <source>The limits could not be read: %1</source>
        <translation>A határértékek beolvasása nem sikerült: %1</translation>
    </message>
    <message>
        <source>Saving the limits ...</source>
        <translation>A határértékek mentése ...</translation>
    </message>
</context>
<context>
    <name>FlashSequence</name>
    <message>
        <source>the tester did not answer in time</source>
        <translation>a műszer nem válaszolt időben</translation>
    </message>
    <message>
        <source>the connection to the tester was lost during the update</source>
        <translation>a kapcsolat a műszerrel megszakadt a frissítés közben</translation>
    </message>
</context>
<context>
    <name>HistoryForm</name>
    <message>
        <source>no vehicle</source>
        <translation>nincs jármű</translation>
    </message>
    <message>
        <source>Compare tests</source>
        <translation>Mérések összehasonlítása</translation>
    </message>
    <message>
        <source>Select two or more tests of one sort: compression tests, or curves of one kind.</source>
        <translation>Jelöljön ki két vagy több azonos fajtájú mérést: kompressziómérést vagy azonos típusú görbéket.</translation>
    </message>
    <message>
        <source>Compression (bar)</source>
        <translation>Kompresszió (bar)</translation>
    </message>
    <message>
        <source>Pressure curves (%1)</source>
        <translation>Nyomásgörbék (%1)</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Minta</translation>
    </message>
    <message>
        <source>Test history</source>
        <translation>Mérési előzmények</translation>
    </message>
    <message>
        <source>Search plate, customer, notes</source>
        <translation>Keresés: rendszám, ügyfél, megjegyzés</translation>
    </message>
    <message>
        <source>All tests</source>
        <translation>Minden mérés</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>The history cannot be shown: %1</source>
        <translation>Az előzmények nem jeleníthetők meg: %1</translation>
    </message>
    <message>
        <source>Shown read-only: %1</source>
        <translation>Csak olvasható: %1</translation>
    </message>
    <message>
        <source>Shared history on %1</source>
        <translation>Közös előzmények itt: %1</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>Az előzmények nem olvashatók: %1</translation>
    </message>
    <message>
        <source>This test cannot be read: %1</source>
        <translation>Ez a mérés nem olvasható: %1</translation>
    </message>
    <message>
        <source>it is gone.</source>
        <translation>már nem létezik.</translation>
    </message>
    <message>
        <source>%1, %2 (tester firmware %3, program %4)</source>
        <translation>%1, %2 (műszer firmware %3, program %4)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Compression analysis&lt;/b&gt; (each cylinder against the highest; below %1 % is flagged)</source>
        <translation>&lt;b&gt;Kompresszióelemzés&lt;/b&gt; (minden henger a legmagasabbhoz mérve; %1 % alatt jelölve)</translation>
    </message>
    <message>
        <source>Cyl # %1</source>
        <translation>%1. henger</translation>
    </message>
    <message>
        <source>low</source>
        <translation>alacsony</translation>
    </message>
    <message>
        <source>The vehicle details could not be saved: %1</source>
        <translation>A jármű adatai nem menthetők: %1</translation>
    </message>
    <message>
        <source>The report could not be opened.<byte value="xd"/>
</source>
        <translation>A jegyzőkönyv nem nyitható meg.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The report could not be saved.<byte value="xd"/>
</source>
        <translation>A jegyzőkönyv nem menthető.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Save the report as PDF</source>
        <translation>Jegyzőkönyv mentése PDF-ként</translation>
    </message>
    <message>
        <source>The tests could not be exported to %1.</source>
        <translation>A mérések nem exportálhatók ide: %1.</translation>
    </message>
    <message>
        <source>Export the selected tests</source>
        <translation>A kijelölt mérések exportálása</translation>
    </message>
    <message>
        <source>The chart could not be saved as %1.</source>
        <translation>A diagram nem menthető ide: %1.</translation>
    </message>
    <message>
        <source>Save the chart as PNG</source>
        <translation>Diagram mentése PNG-ként</translation>
    </message>
    <message>
        <source>Save the chart as SVG</source>
        <translation>Diagram mentése SVG-ként</translation>
    </message>
    <message>
        <source>Delete this test and its vehicle details for good?</source>
        <translation>Véglegesen törli ezt a mérést és a jármű adatait?</translation>
    </message>
    <message>
        <source>Delete these %1 tests and their vehicle details for good?</source>
        <translation>Véglegesen törli ezt a(z) %1 mérést és a járművek adatait?</translation>
    </message>
    <message>
        <source>The tests could not be deleted: %1</source>
        <translation>A mérések nem törölhetők: %1</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;Ettől</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>Ed&amp;dig</translation>
    </message>
    <message>
        <source>Save &amp;details</source>
        <translation>&amp;Adatok mentése</translation>
    </message>
    <message>
        <source>Registration &amp;plate</source>
        <translation>&amp;Rendszám</translation>
    </message>
    <message>
        <source>&amp;VIN</source>
        <translation>A&amp;lvázszám</translation>
    </message>
    <message>
        <source>&amp;Make and model</source>
        <translation>&amp;Gyártmány és típus</translation>
    </message>
    <message>
        <source>M&amp;ileage</source>
        <translation>&amp;Futásteljesítmény</translation>
    </message>
    <message>
        <source>C&amp;ustomer</source>
        <translation>Üg&amp;yfél</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Megjegyzés</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Jegyzőkönyv</translation>
    </message>
    <message>
        <source>&amp;Save PDF</source>
        <translation>&amp;PDF mentése</translation>
    </message>
    <message>
        <source>E&amp;xport CSV</source>
        <translation>CSV e&amp;xport</translation>
    </message>
    <message>
        <source>Save PN&amp;G</source>
        <translation>P&amp;NG mentése</translation>
    </message>
    <message>
        <source>S&amp;ave SVG</source>
        <translation>S&amp;VG mentése</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>&amp;Összehasonlítás</translation>
    </message>
    <message>
        <source>D&amp;elete</source>
        <translation>&amp;Törlés</translation>
    </message>
    <message>
        <source>The engine code selects the engine&apos;s limits and reference curves.</source>
        <translation>A motorkód választja ki a motor határértékeit és referenciagörbéit.</translation>
    </message>
    <message>
        <source>Engine c&amp;ode</source>
        <translation>Motor&amp;kód</translation>
    </message>
    <message>
        <source>Mark as reference</source>
        <translation>Megjelölés referenciaként</translation>
    </message>
    <message>
        <source>Opening the shared history on %1 ...</source>
        <translation>A közös előzmények megnyitása itt: %1 ...</translation>
    </message>
    <message>
        <source>This curve is the reference for engine %1.</source>
        <translation>Ez a görbe a(z) %1 motor referenciája.</translation>
    </message>
    <message>
        <source>Grey: the reference for engine %1 (test of %2).</source>
        <translation>Szürke: a(z) %1 motor referenciája (mérés ideje: %2).</translation>
    </message>
    <message>
        <source>Judged now: kept without a verdict.</source>
        <translation>Most értékelve: értékelés nélkül lett mentve.</translation>
    </message>
    <message>
        <source>Unmark reference</source>
        <translation>Referencia megszüntetése</translation>
    </message>
    <message>
        <source>Only a curve can be a reference.</source>
        <translation>Csak görbe lehet referencia.</translation>
    </message>
    <message>
        <source>Enter the vehicle&apos;s engine code first: a reference is kept per engine code.</source>
        <translation>Először adja meg a jármű motorkódját: a referencia motorkódonként tárolódik.</translation>
    </message>
    <message>
        <source>A new curve of this kind for engine %1 is drawn over this one in grey.</source>
        <translation>A(z) %1 motor új, ilyen fajtájú görbéje fölé ez szürkén rajzolódik ki.</translation>
    </message>
    <message>
        <source>The reference could not be changed: %1</source>
        <translation>A referencia nem módosítható: %1</translation>
    </message>
    <message>
        <source>&amp;Limits...</source>
        <translation>&amp;Határértékek...</translation>
    </message>
    <message>
        <source>The workshop&apos;s own limits for this engine code</source>
        <translation>A műhely saját határértékei ehhez a motorkódhoz</translation>
    </message>
    <message>
        <source>the history cannot be written now.</source>
        <translation>az előzményekbe most nem lehet írni.</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Beállítások...</translation>
    </message>
    <message>
        <source>Vehicle &amp;history</source>
        <translation>Jármű elő&amp;zményei</translation>
    </message>
    <message>
        <source>Reference: %1</source>
        <translation>Referencia: %1</translation>
    </message>
    <message>
        <source>Reading the history ...</source>
        <translation>Az előzmények olvasása ...</translation>
    </message>
    <message>
        <source>Reading the test ...</source>
        <translation>A mérés olvasása ...</translation>
    </message>
    <message>
        <source>Deleting ...</source>
        <translation>Törlés ...</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>Date and time</source>
        <translation>Dátum és idő</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Fajta</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Jármű</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Ügyfél</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Összegzés</translation>
    </message>
</context>
<context>
    <name>KeptTest</name>
    <message>
        <source>lowest %1 bar (cyl %2), highest %3 bar (cyl %4)</source>
        <translation>legkisebb %1 bar (%2. henger), legnagyobb %3 bar (%4. henger)</translation>
    </message>
    <message>
        <source>no samples</source>
        <translation>nincs minta</translation>
    </message>
    <message>
        <source>peak %1 %2, %3 samples</source>
        <translation>csúcs %1 %2, %3 minta</translation>
    </message>
</context>
<context>
    <name>ReportSettings</name>
    <message>
        <source>Output Options</source>
        <translation>Kimeneti beállítások</translation>
    </message>
    <message>
        <source>Report Status</source>
        <translation>Jegyzőkönyv állapota</translation>
    </message>
    <message>
        <source>Report Preview</source>
        <translation>Jegyzőkönyv előnézete</translation>
    </message>
    <message>
        <source>Generating page %p</source>
        <translation>%p. oldal készítése</translation>
    </message>
    <message>
        <source>Printing page %p</source>
        <translation>%p. oldal nyomtatása</translation>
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
        <translation>A jegyzőkönyv nem menthető.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The report could not be generated:<byte value="xd"/>
</source>
        <translation>A jegyzőkönyv nem készíthető el:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation>A(z) „%1” nem írható: %2</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not be started.</source>
        <translation>A(z) „%1” nyomtató nem indítható el.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the report.</source>
        <translation>A(z) „%1” nyomtató nem fogadta el a jegyzőkönyvet.</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>Nincs telepített nyomtató.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not available.</source>
        <translation>A(z) „%1” nyomtató nem érhető el.</translation>
    </message>
</context>
<context>
    <name>ReportTemplate</name>
    <message>
        <source>COMPRESSION TEST</source>
        <translation>KOMPRESSZIÓMÉRÉS</translation>
    </message>
    <message>
        <source>HIGH PRESSURE COMMON RAIL</source>
        <translation>COMMON RAIL NAGYNYOMÁS</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The update server &quot;%1&quot; is not an address: give a host name or IP address, with &quot;:port&quot; if it is not 21 (an IPv6 address in brackets).</source>
        <translation>A(z) „%1” frissítési kiszolgáló nem cím: adjon meg egy gépnevet vagy IP-címet, „:port” utótaggal, ha nem 21 (az IPv6-címet szögletes zárójelben).</translation>
    </message>
    <message>
        <source>The public key is not a minisign public key (the base64 line of its .pub file).</source>
        <translation>A nyilvános kulcs nem minisign nyilvános kulcs (a .pub fájl base64 sora).</translation>
    </message>
    <message>
        <source>The CA file &quot;%1&quot; does not exist.</source>
        <translation>A(z) „%1” CA-fájl nem létezik.</translation>
    </message>
    <message>
        <source>The user name and the password must be one line each.</source>
        <translation>A felhasználónév és a jelszó legfeljebb egy-egy sor lehet.</translation>
    </message>
    <message>
        <source>The history database &quot;%1&quot; is not a PostgreSQL address: postgresql://user@host:port/database.</source>
        <translation>A(z) „%1” előzményadatbázis nem PostgreSQL-cím: postgresql://felhasználó@gép:port/adatbázis.</translation>
    </message>
    <message>
        <source>The history database &quot;%1&quot; is a folder: give a file.</source>
        <translation>A(z) „%1” előzményadatbázis egy mappa: adjon meg egy fájlt.</translation>
    </message>
    <message>
        <source>The compression warning must be between 0 and 100 %.</source>
        <translation>A kompressziós figyelmeztetésnek 0 és 100 % között kell lennie.</translation>
    </message>
    <message>
        <source>The report layout must be &quot;standard&quot; or &quot;workshop&quot;.</source>
        <translation>A jelentés elrendezése „standard” vagy „workshop” lehet.</translation>
    </message>
    <message>
        <source>The theme must be &quot;system&quot;, &quot;light&quot; or &quot;dark&quot;.</source>
        <translation>A téma „system”, „light” vagy „dark” lehet.</translation>
    </message>
    <message>
        <source>The logo must be a PNG or SVG file.</source>
        <translation>A logónak PNG- vagy SVG-fájlnak kell lennie.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; does not exist.</source>
        <translation>A(z) „%1” logó nem létezik.</translation>
    </message>
    <message>
        <source>The workshop&apos;s name, phone and technician must be one line each.</source>
        <translation>A műhely neve, telefonszáma és szerelője legfeljebb egy-egy sor lehet.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; is larger than 8 MB.</source>
        <translation>A(z) „%1” logó nagyobb 8 MB-nál.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; cannot be read: %2</source>
        <translation>A(z) „%1” logó nem olvasható: %2</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made.</source>
        <translation>A(z) „%1” mappa nem hozható létre.</translation>
    </message>
    <message>
        <source>The logo cannot be copied to &quot;%1&quot;: %2</source>
        <translation>A logó nem másolható ide: „%1”: %2</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Workshop (on the workshop report)</source>
        <translation>Műhely (a műhelyjelentésen)</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Név:</translation>
    </message>
    <message>
        <source>A&amp;ddress:</source>
        <translation>C&amp;ím:</translation>
    </message>
    <message>
        <source>&amp;Phone:</source>
        <translation>Telef&amp;on:</translation>
    </message>
    <message>
        <source>PNG or SVG file</source>
        <translation>PNG- vagy SVG-fájl</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Kiválasztás...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eltávolítás</translation>
    </message>
    <message>
        <source>L&amp;ogo:</source>
        <translation>&amp;Logó:</translation>
    </message>
    <message>
        <source>&amp;Technician:</source>
        <translation>Szerel&amp;ő:</translation>
    </message>
    <message>
        <source>Reports and verdicts</source>
        <translation>Jelentések és értékelések</translation>
    </message>
    <message>
        <source>Standard report</source>
        <translation>Normál jelentés</translation>
    </message>
    <message>
        <source>Workshop report</source>
        <translation>Műhelyjelentés</translation>
    </message>
    <message>
        <source>Report la&amp;yout:</source>
        <translation>&amp;Jelentés elrendezése:</translation>
    </message>
    <message>
        <source> % of the highest</source>
        <translation> % a legmagasabbhoz képest</translation>
    </message>
    <message>
        <source>Compression warnin&amp;g below:</source>
        <translation>&amp;Kompressziós figyelmeztetés ez alatt:</translation>
    </message>
    <message>
        <source>Update server</source>
        <translation>Frissítési kiszolgáló</translation>
    </message>
    <message>
        <source>host or host:port; empty: no update check</source>
        <translation>gép vagy gép:port; üres: nincs frissítéskeresés</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Szerver:</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Mappa:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Felhasználó:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>Jelsz&amp;ó:</translation>
    </message>
    <message>
        <source>Use T&amp;LS (certificate checked)</source>
        <translation>&amp;TLS használata (tanúsítvány ellenőrzésével)</translation>
    </message>
    <message>
        <source>empty: the system&apos;s certificates</source>
        <translation>üres: a rendszer tanúsítványai</translation>
    </message>
    <message>
        <source>&amp;CA file:</source>
        <translation>&amp;CA-fájl:</translation>
    </message>
    <message>
        <source>the base64 line of the minisign .pub file</source>
        <translation>a minisign .pub fájl base64 sora</translation>
    </message>
    <message>
        <source>Public &amp;key:</source>
        <translation>Nyilvános k&amp;ulcs:</translation>
    </message>
    <message>
        <source>History and program</source>
        <translation>Előzmények és program</translation>
    </message>
    <message>
        <source>empty: the history file in the user&apos;s data folder; or postgresql://user@host/database</source>
        <translation>üres: az előzményfájl a felhasználó adatmappájában; vagy postgresql://felhasználó@gép/adatbázis</translation>
    </message>
    <message>
        <source>&amp;History database:</source>
        <translation>&amp;Előzmények adatbázisa:</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Az asztali környezet nyelve</translation>
    </message>
    <message>
        <source>L&amp;anguage:</source>
        <translation>N&amp;yelv:</translation>
    </message>
    <message>
        <source>The desktop&apos;s</source>
        <translation>Az asztali környezeté</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Világos</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sötét</translation>
    </message>
    <message>
        <source>Th&amp;eme:</source>
        <translation>T&amp;éma:</translation>
    </message>
    <message>
        <source>Language, theme, update server and history database take effect at the next start.</source>
        <translation>A nyelv, a téma, a frissítési kiszolgáló és az előzményadatbázis a következő indításkor lép életbe.</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;.</source>
        <translation>A beállítások nem menthetők ide: „%1”.</translation>
    </message>
    <message>
        <source>Choose the workshop&apos;s logo</source>
        <translation>A műhely logójának kiválasztása</translation>
    </message>
    <message>
        <source>Pictures (*.png *.svg)</source>
        <translation>Képek (*.png *.svg)</translation>
    </message>
    <message>
        <source>Choose the CA certificates</source>
        <translation>CA-tanúsítványok kiválasztása</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt);;All files (*)</source>
        <translation>Tanúsítványok (*.pem *.crt);;Minden fájl (*)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Vexa 2751K pressure tester</source>
        <translation>Vexa 2751K nyomásmérő</translation>
    </message>
    <message>
        <source>Select function</source>
        <translation>Funkció kiválasztása</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Mentés PDF-be</translation>
    </message>
    <message>
        <source>Read EEPROM</source>
        <translation>EEPROM olvasása</translation>
    </message>
    <message>
        <source>Progress...[%d%%]</source>
        <translation>Folyamatban...[%d%%]</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Verzió: %1</translation>
    </message>
    <message>
        <source>2751K connected</source>
        <translation>2751K csatlakoztatva</translation>
    </message>
    <message>
        <source>Waiting for device ....</source>
        <translation>Várakozás a műszerre ....</translation>
    </message>
    <message>
        <source>2751K in bootloader mode (left to the updater)</source>
        <translation>2751K bootloader módban (a frissítőre bízva)</translation>
    </message>
    <message>
        <source>2751K found but cannot be opened</source>
        <translation>2751K megtalálva, de nem nyitható meg</translation>
    </message>
    <message>
        <source>The 2751K tester</source>
        <translation>A 2751K műszer</translation>
    </message>
    <message>
        <source>The tester sent a reply that could not be read.<byte value="xd"/>
Please try again.</source>
        <translation>A műszer olvashatatlan választ küldött.<byte value="xd"/>
Próbálja újra.</translation>
    </message>
    <message>
        <source>No data has been received!<byte value="xd"/>
Select USB&gt;PC function in 2751K</source>
        <translation>Nem érkezett adat!<byte value="xd"/>
Válassza ki az USB&gt;PC funkciót a 2751K-n</translation>
    </message>
    <message>
        <source>Kept tests (Ctrl+H)</source>
        <translation>Mentett mérések (Ctrl+H)</translation>
    </message>
    <message>
        <source>This reading could not be kept in the test history: %1<byte value="xd"/>
It can still be reported and printed as usual.</source>
        <translation>Ez a mérés nem menthető az előzményekbe: %1<byte value="xd"/>
A jegyzőkönyv a szokásos módon elkészíthető és kinyomtatható.</translation>
    </message>
    <message>
        <source>Option not available, 2751K firmware must be updated to enable this function.</source>
        <translation>A lehetőség nem érhető el: a funkcióhoz frissíteni kell a 2751K firmware-ét.</translation>
    </message>
    <message>
        <source>No data available !</source>
        <translation>Nincs elérhető adat!</translation>
    </message>
    <message>
        <source>The curve download has stopped: %1.<byte value="xd"/>
Select USB&gt;PC function in 2751K and read the data again.</source>
        <translation>A görbe letöltése leállt: %1.<byte value="xd"/>
Válassza ki az USB&gt;PC funkciót a 2751K-n, és olvassa be újra az adatokat.</translation>
    </message>
    <message>
        <source>The report could not be opened.<byte value="xd"/>
</source>
        <translation>A jegyzőkönyv nem nyitható meg.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The report could not be saved.<byte value="xd"/>
</source>
        <translation>A jegyzőkönyv nem menthető.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>H&amp;ome</source>
        <translation>&amp;Kezdőlap</translation>
    </message>
    <message>
        <source>&amp;Read data</source>
        <translation>&amp;Adatok olvasása</translation>
    </message>
    <message>
        <source>Re&amp;port</source>
        <translation>&amp;Jegyzőkönyv</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Előzmények</translation>
    </message>
    <message>
        <source>Read the selected test from the tester (F5)</source>
        <translation>A kiválasztott mérés beolvasása a műszerből (F5)</translation>
    </message>
    <message>
        <source>Preview, print or save the report (Ctrl+P)</source>
        <translation>Jegyzőkönyv előnézete, nyomtatása vagy mentése (Ctrl+P)</translation>
    </message>
    <message>
        <source>Back to the start view (Alt+Home)</source>
        <translation>Vissza a kezdőnézetre (Alt+Home)</translation>
    </message>
    <message>
        <source>Tester connection</source>
        <translation>Műszer kapcsolata</translation>
    </message>
    <message>
        <source>Tester state</source>
        <translation>Műszer állapota</translation>
    </message>
    <message>
        <source>Program version</source>
        <translation>Programverzió</translation>
    </message>
    <message>
        <source>%1, cylinders in bar: %2</source>
        <translation>%1, hengerek barban: %2</translation>
    </message>
    <message>
        <source>%1: peak %2 %3, lowest %4 %3, %5 samples</source>
        <translation>%1: csúcs %2 %3, legkisebb %4 %3, %5 minta</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Eszközök</translation>
    </message>
    <message>
        <source>Update from folder...</source>
        <translation>Frissítés mappából...</translation>
    </message>
    <message>
        <source>Folder with the update files</source>
        <translation>A frissítőfájlokat tartalmazó mappa</translation>
    </message>
    <message>
        <source>Restore previous version</source>
        <translation>Előző verzió visszaállítása</translation>
    </message>
    <message>
        <source>From the folder:</source>
        <translation>A mappából:</translation>
    </message>
    <message>
        <source>The folder holds nothing newer than this program and the tester.</source>
        <translation>A mappában nincs újabb, mint ez a program és a műszer.</translation>
    </message>
    <message>
        <source>2751K in bootloader mode: no firmware on this PC to restore it; use Tools &gt; Update from folder... with the update files</source>
        <translation>2751K bootloader módban: ezen a gépen nincs firmware a helyreállításához; használja az Eszközök &gt; Frissítés mappából... menüpontot a frissítőfájlokkal</translation>
    </message>
    <message>
        <source>Tester in bootloader mode</source>
        <translation>A műszer bootloader módban</translation>
    </message>
    <message>
        <source>The 2751K is in bootloader mode: its firmware was not completely written.

Restore firmware %1, kept on this PC from an earlier update?

(Or choose No and use Tools &gt; Update from folder... with the update files.)</source>
        <translation>A 2751K bootloader módban van: a firmware-e nem íródott be teljesen.

Visszaállítja a(z) %1 firmware-t, amelyet egy korábbi frissítésből ez a gép őriz?

(Vagy válassza a Nem gombot, és használja az Eszközök &gt; Frissítés mappából... menüpontot a frissítőfájlokkal.)</translation>
    </message>
    <message>
        <source>The updater could not be started; see the log.</source>
        <translation>A frissítő nem indítható el; lásd a naplót.</translation>
    </message>
    <message>
        <source>Back up history...</source>
        <translation>Előzmények mentése...</translation>
    </message>
    <message>
        <source>Back up history</source>
        <translation>Előzmények mentése</translation>
    </message>
    <message>
        <source>History copies (*.sqlite)</source>
        <translation>Előzménymentések (*.sqlite)</translation>
    </message>
    <message>
        <source>Restore history...</source>
        <translation>Előzmények visszaállítása...</translation>
    </message>
    <message>
        <source>Restore history</source>
        <translation>Előzmények visszaállítása</translation>
    </message>
    <message>
        <source>History copies (*.sqlite);;All files (*)</source>
        <translation>Előzménymentések (*.sqlite);;Minden fájl (*)</translation>
    </message>
    <message>
        <source>This history is kept on the PostgreSQL server %1. Back it up and restore it with the server&apos;s own tools (pg_dump and pg_restore).</source>
        <translation>Ezek az előzmények a(z) %1 PostgreSQL-kiszolgálón vannak. A mentést és a visszaállítást a kiszolgáló saját eszközeivel végezze (pg_dump és pg_restore).</translation>
    </message>
    <message>
        <source>The history could not be backed up: %1</source>
        <translation>Az előzményeket nem sikerült menteni: %1</translation>
    </message>
    <message numerus="yes">
        <source>The history was backed up: %n test(s) in %1.</source>
        <translation>
            <numerusform>Az előzmények mentése kész: %n mérés, ide: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace every test in the history with the tests in %1?<byte value="xd"/>
The copy is checked first; if anything is wrong the history stays as it is.</source>
        <translation>Lecseréli az előzmények összes mérését a(z) %1 fájlban lévőkre?<byte value="xd"/>
A program előbb ellenőrzi a mentést; ha valami nincs rendben, az előzmények változatlanok maradnak.</translation>
    </message>
    <message>
        <source>The history was not restored and is as it was: %1</source>
        <translation>Az előzmények visszaállítása nem történt meg, azok változatlanok: %1</translation>
    </message>
    <message numerus="yes">
        <source>The history was restored: %n test(s).</source>
        <translation>
            <numerusform>Az előzmények visszaállítva: %n mérés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Beállítások...</translation>
    </message>
    <message>
        <source>Checking the copy ...</source>
        <translation>A másolat ellenőrzése ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Cancelling ...</source>
        <translation>Megszakítás ...</translation>
    </message>
    <message numerus="yes">
        <source>Checking the copy: %1 of %n test(s) read.</source>
        <translation>
            <numerusform>A másolat ellenőrzése: %n mérésből %1 beolvasva.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPrincipal</name>
    <message>
        <source>2751K software updater</source>
        <translation>2751K szoftverfrissítő</translation>
    </message>
    <message>
        <source>The 2751K tester in bootloader mode</source>
        <translation>A bootloader módban lévő 2751K műszer</translation>
    </message>
    <message>
        <source>the firmware file cannot be used (%1)</source>
        <translation>a firmware-fájl nem használható (%1)</translation>
    </message>
    <message>
        <source>Update failed: %1.</source>
        <translation>A frissítés nem sikerült: %1.</translation>
    </message>
</context>
<context>
    <name>TestKind</name>
    <message>
        <source>Petrol Compression</source>
        <translation>Kompresszió benzin</translation>
    </message>
    <message>
        <source>Diesel Compression</source>
        <translation>Kompresszió dízel</translation>
    </message>
    <message>
        <source>High pressure common rail</source>
        <translation>Common rail nagynyomás</translation>
    </message>
    <message>
        <source>Common rail high pressure (Bar)</source>
        <translation>Common rail nagynyomás (Bar)</translation>
    </message>
    <message>
        <source>Turbo pressure</source>
        <translation>Turbónyomás</translation>
    </message>
    <message>
        <source>Turbo pressure (mBar)</source>
        <translation>Turbónyomás (mBar)</translation>
    </message>
    <message>
        <source>TURBO PRESSURE</source>
        <translation>TURBÓNYOMÁS</translation>
    </message>
    <message>
        <source>FSI Pressure (Bar)</source>
        <translation>FSI nyomás (Bar)</translation>
    </message>
    <message>
        <source>FSI PRESSURE</source>
        <translation>FSI NYOMÁS</translation>
    </message>
    <message>
        <source>TDI Pressure (Bar)</source>
        <translation>TDI nyomás (Bar)</translation>
    </message>
    <message>
        <source>TDI PRESSURE</source>
        <translation>TDI NYOMÁS</translation>
    </message>
</context>
<context>
    <name>VehicleDialog</name>
    <message>
        <source>Vehicle</source>
        <translation>Jármű</translation>
    </message>
    <message>
        <source>The engine code selects the engine&apos;s limits and reference curves.</source>
        <translation>A motorkód választja ki a motor határértékeit és referenciagörbéit.</translation>
    </message>
    <message>
        <source>last visit: %1</source>
        <translation>utolsó látogatás: %1</translation>
    </message>
    <message>
        <source>Phone or e-mail of the customer</source>
        <translation>Az ügyfél telefonszáma vagy e-mail-címe</translation>
    </message>
    <message>
        <source>Notes of this visit, kept with its readings</source>
        <translation>A látogatás megjegyzései, a méréseivel együtt tárolva</translation>
    </message>
    <message>
        <source>Registration &amp;plate</source>
        <translation>&amp;Rendszám</translation>
    </message>
    <message>
        <source>&amp;VIN</source>
        <translation>A&amp;lvázszám</translation>
    </message>
    <message>
        <source>&amp;Make and model</source>
        <translation>&amp;Gyártmány és típus</translation>
    </message>
    <message>
        <source>&amp;Engine code</source>
        <translation>Motor&amp;kód</translation>
    </message>
    <message>
        <source>M&amp;ileage now (km)</source>
        <translation>&amp;Futásteljesítmény most (km)</translation>
    </message>
    <message>
        <source>C&amp;ustomer</source>
        <translation>Üg&amp;yfél</translation>
    </message>
    <message>
        <source>C&amp;ontact</source>
        <translation>&amp;Elérhetőség</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Megjegyzés</translation>
    </message>
</context>
<context>
    <name>VehicleStrip</name>
    <message>
        <source>last visit %1</source>
        <translation>utolsó látogatás %1</translation>
    </message>
    <message>
        <source>Pl&amp;ate</source>
        <translation>&amp;Rendszám</translation>
    </message>
    <message>
        <source>no vehicle</source>
        <translation>nincs jármű</translation>
    </message>
    <message>
        <source>The vehicle being tested: every reading is kept with it</source>
        <translation>A vizsgált jármű: minden mérés vele együtt kerül tárolásra</translation>
    </message>
    <message>
        <source>Registration plate</source>
        <translation>Rendszám</translation>
    </message>
    <message>
        <source>Current vehicle</source>
        <translation>Aktuális jármű</translation>
    </message>
    <message>
        <source>&amp;Vehicle...</source>
        <translation>Jár&amp;mű...</translation>
    </message>
    <message>
        <source>VIN, make and model, engine code, mileage, customer and notes</source>
        <translation>Alvázszám, gyártmány és típus, motorkód, futásteljesítmény, ügyfél és megjegyzés</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Új</translation>
    </message>
    <message>
        <source>Start with the next vehicle: the readings that follow are kept without this one</source>
        <translation>Áttérés a következő járműre: a további mérések enélkül kerülnek tárolásra</translation>
    </message>
    <message>
        <source>No vehicle: readings are kept without one</source>
        <translation>Nincs jármű: a mérések jármű nélkül kerülnek tárolásra</translation>
    </message>
    <message>
        <source>Vehicle... for its other details</source>
        <translation>Jármű... a további adatokhoz</translation>
    </message>
</context>
<context>
    <name>VehicleView</name>
    <message>
        <source>Vehicle</source>
        <translation>Jármű</translation>
    </message>
    <message>
        <source>The engine code selects the engine&apos;s limits and reference curves.</source>
        <translation>A motorkód választja ki a motor határértékeit és referenciagörbéit.</translation>
    </message>
    <message>
        <source>&amp;Save details</source>
        <translation>&amp;Adatok mentése</translation>
    </message>
    <message>
        <source>Registration &amp;plate</source>
        <translation>&amp;Rendszám</translation>
    </message>
    <message>
        <source>&amp;VIN</source>
        <translation>A&amp;lvázszám</translation>
    </message>
    <message>
        <source>&amp;Make and model</source>
        <translation>&amp;Gyártmány és típus</translation>
    </message>
    <message>
        <source>&amp;Engine code</source>
        <translation>Motor&amp;kód</translation>
    </message>
    <message>
        <source>C&amp;ustomer</source>
        <translation>Üg&amp;yfél</translation>
    </message>
    <message>
        <source>C&amp;ontact</source>
        <translation>&amp;Elérhetőség</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Megjegyzés</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Vizsgálat</translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation>Futásteljesítmény</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Eredmény</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Értékelés</translation>
    </message>
    <message>
        <source>&amp;Report of this visit</source>
        <translation>&amp;Jegyzőkönyv erről a látogatásról</translation>
    </message>
    <message>
        <source>&amp;Trend of</source>
        <translation>&amp;Trend:</translation>
    </message>
    <message>
        <source>Reading the vehicle&apos;s tests ...</source>
        <translation>A jármű vizsgálatainak beolvasása ...</translation>
    </message>
    <message>
        <source>The vehicle cannot be shown: %1</source>
        <translation>A jármű nem jeleníthető meg: %1</translation>
    </message>
    <message>
        <source>Shown read-only: %1</source>
        <translation>Csak olvasható: %1</translation>
    </message>
    <message>
        <source>the history was made by a newer program.</source>
        <translation>az előzményeket egy újabb program hozta létre.</translation>
    </message>
    <message>
        <source>unknown test</source>
        <translation>ismeretlen mérés</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>sérült</translation>
    </message>
    <message>
        <source>Vehicle without a plate</source>
        <translation>Rendszám nélküli jármű</translation>
    </message>
    <message>
        <source>Vehicle %1</source>
        <translation>Jármű: %1</translation>
    </message>
    <message>
        <source>%1: each cylinder across visits (%2)</source>
        <translation>%1: hengerenként a látogatások során (%2)</translation>
    </message>
    <message>
        <source>%1: peak across visits (%2)</source>
        <translation>%1: csúcsérték a látogatások során (%2)</translation>
    </message>
    <message>
        <source>Cyl %1</source>
        <translation>%1. henger</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Csúcs</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Rendszám</translation>
    </message>
    <message>
        <source>VIN</source>
        <translation>Alvázszám</translation>
    </message>
    <message>
        <source>Make and model</source>
        <translation>Gyártmány és típus</translation>
    </message>
    <message>
        <source>Engine code</source>
        <translation>Motorkód</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Ügyfél</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Elérhetőség</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Megjegyzés</translation>
    </message>
    <message>
        <source>Saving ...</source>
        <translation>Mentés ...</translation>
    </message>
    <message>
        <source>Another PC changed this vehicle meanwhile: its details are shown.</source>
        <translation>Egy másik számítógép időközben módosította a járművet: annak adatai láthatók.</translation>
    </message>
    <message>
        <source>Vehicle changed meanwhile</source>
        <translation>A jármű időközben módosult</translation>
    </message>
    <message>
        <source>Another PC has changed this vehicle since it was shown here. Its details are now:

%1

Save your changes over them?</source>
        <translation>Egy másik számítógép módosította a járművet, mióta itt megjelent. Adatai most:

%1

Menti a saját módosításait ezek helyett?</translation>
    </message>
    <message>
        <source>The vehicle details could not be saved: %1</source>
        <translation>A jármű adatai nem menthetők: %1</translation>
    </message>
    <message>
        <source>it is gone.</source>
        <translation>már nem létezik.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Mentve.</translation>
    </message>
    <message>
        <source>This test was kept without a vehicle.</source>
        <translation>Ez a vizsgálat jármű nélkül lett tárolva.</translation>
    </message>
    <message>
        <source>it is no longer in the history.</source>
        <translation>már nincs az előzmények között.</translation>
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
        <translation>Értékek</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Henger</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>bar</translation>
    </message>
    <message>
        <source>% of highest</source>
        <translation>% a legmagasabbhoz képest</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>nincs mérve</translation>
    </message>
    <message>
        <source>Spread: %1 bar</source>
        <translation>Eltérés: %1 bar</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Csúcs</translation>
    </message>
    <message>
        <source>%1 %2 (sample %3)</source>
        <translation>%1 %2 (%3. minta)</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Legkisebb</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Átlag</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Minták</translation>
    </message>
    <message>
        <source>Phone: %1</source>
        <translation>Telefon: %1</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Rendszám</translation>
    </message>
    <message>
        <source>VIN</source>
        <translation>Alvázszám</translation>
    </message>
    <message>
        <source>Make and model</source>
        <translation>Gyártmány és típus</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Ügyfél</translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation>Kilométeróra-állás</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Dátum és idő</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Szerelő</translation>
    </message>
    <message>
        <source>Verdict: %1</source>
        <translation>Értékelés: %1</translation>
    </message>
    <message>
        <source>Every rule applied was met.</source>
        <translation>Minden alkalmazott szabály teljesül.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Megjegyzések</translation>
    </message>
</context>
<context>
    <name>vexa2751k</name>
    <message>
        <source>%1 belongs to another build</source>
        <translation>%1 egy másik buildhez tartozik</translation>
    </message>
    <message>
        <source>%1 is neither in %2 nor in %3</source>
        <translation>%1 nincs sem itt: %2, sem itt: %3</translation>
    </message>
    <message>
        <source>read: PDF reports cannot be made: %1</source>
        <translation>read: PDF-jegyzőkönyv nem készíthető: %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 nem írható: %2</translation>
    </message>
    <message>
        <source>to standard output</source>
        <translation>a szabványos kimenetre</translation>
    </message>
    <message>
        <source>%1: %2 needs a value (try &apos;vexa2751k %1 --help&apos;)</source>
        <translation>%1: a(z) %2 értéket igényel (lásd: &apos;vexa2751k %1 --help&apos;)</translation>
    </message>
    <message>
        <source>%1: %2 given twice (try &apos;vexa2751k %1 --help&apos;)</source>
        <translation>%1: a(z) %2 kétszer szerepel (lásd: &apos;vexa2751k %1 --help&apos;)</translation>
    </message>
    <message>
        <source>%1: unknown option %2 (try &apos;vexa2751k %1 --help&apos;)</source>
        <translation>%1: ismeretlen kapcsoló: %2 (lásd: &apos;vexa2751k %1 --help&apos;)</translation>
    </message>
    <message>
        <source>devices: unexpected argument &apos;%1&apos; (try &apos;vexa2751k devices --help&apos;)</source>
        <translation>devices: váratlan argumentum: &apos;%1&apos; (lásd: &apos;vexa2751k devices --help&apos;)</translation>
    </message>
    <message>
        <source>%1  %2  &quot;%3&quot;  </source>
        <translation>%1  %2  &quot;%3&quot;  </translation>
    </message>
    <message>
        <source>can be opened (ready for &apos;vexa2751k flash FILE&apos;)</source>
        <translation>megnyitható (készen áll: &apos;vexa2751k flash FILE&apos;)</translation>
    </message>
    <message>
        <source>can be opened</source>
        <translation>megnyitható</translation>
    </message>
    <message>
        <source>cannot be opened: %1; fix: %2</source>
        <translation>nem nyitható meg: %1; megoldás: %2</translation>
    </message>
    <message>
        <source>no Vexa 2751K found (USB 04d8:f394, %1 devices): plug the tester in and turn it on</source>
        <translation>nem található Vexa 2751K (USB 04d8:f394, %1 eszköz): csatlakoztassa és kapcsolja be a műszert</translation>
    </message>
    <message>
        <source>%1 found, none can be opened by this user (see above)</source>
        <translation>találat: %1; egyiket sem nyithatja meg ez a felhasználó (lásd fent)</translation>
    </message>
    <message>
        <source>1 tester</source>
        <translation>1 műszer</translation>
    </message>
    <message>
        <source>%1 testers</source>
        <translation>%1 műszer</translation>
    </message>
    <message>
        <source>stopping at the tester&apos;s next report ...</source>
        <translation>leállás a műszer következő jelentésénél ...</translation>
    </message>
    <message>
        <source>interrupted before the tester was found; nothing was written</source>
        <translation>megszakítva a műszer megtalálása előtt; semmi sem íródott</translation>
    </message>
    <message>
        <source>Update failed: %1.%2</source>
        <translation>A frissítés nem sikerült: %1.%2</translation>
    </message>
    <message>
        <source>flash: give one firmware file (try &apos;vexa2751k flash --help&apos;)</source>
        <translation>flash: adjon meg egy firmware-fájlt (lásd: &apos;vexa2751k flash --help&apos;)</translation>
    </message>
    <message>
        <source>flash: --wait takes a number of seconds from 1 to 86400</source>
        <translation>flash: a --wait 1 és 86400 közötti másodpercszámot vár</translation>
    </message>
    <message>
        <source>%1: refused: %2</source>
        <translation>%1: elutasítva: %2</translation>
    </message>
    <message>
        <source>Kept in the test history as test %1.</source>
        <translation>Elmentve az előzményekbe %1. mérésként.</translation>
    </message>
    <message>
        <source>six cylinders in </source>
        <translation>hat henger, mértékegység: </translation>
    </message>
    <message>
        <source>pressure curve in </source>
        <translation>nyomásgörbe, mértékegység: </translation>
    </message>
    <message>
        <source> (firmware %1 or later)</source>
        <translation> (%1-es vagy újabb firmware)</translation>
    </message>
    <message>
        <source>cannot open the log file %1: %2</source>
        <translation>a(z) %1 naplófájl nem nyitható meg: %2</translation>
    </message>
    <message>
        <source>read: which test? </source>
        <translation>read: melyik mérés? </translation>
    </message>
    <message>
        <source>read: one test only (try &apos;vexa2751k read --help&apos;)</source>
        <translation>read: csak egy mérés (lásd: &apos;vexa2751k read --help&apos;)</translation>
    </message>
    <message>
        <source>read: unknown test &apos;%1&apos;: %2</source>
        <translation>read: ismeretlen mérés: &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>%1 samples, peak %2 %3</source>
        <translation>%1 minta, csúcs %2 %3</translation>
    </message>
    <message>
        <source>eeprom: unexpected argument &apos;%1&apos; (try &apos;vexa2751k eeprom --help&apos;)</source>
        <translation>eeprom: váratlan argumentum: &apos;%1&apos; (lásd: &apos;vexa2751k eeprom --help&apos;)</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos; (try &apos;vexa2751k --help&apos;)</source>
        <translation>ismeretlen parancs: &apos;%1&apos; (lásd: &apos;vexa2751k --help&apos;)</translation>
    </message>
    <message>
        <source>the tester at %1 cannot be opened: %2; fix: %3</source>
        <translation>a(z) %1 helyen lévő műszer nem nyitható meg: %2; megoldás: %3</translation>
    </message>
    <message>
        <source>no tester found: plug the 2751K in, turn it on and select USB&gt;PC</source>
        <translation>nem található műszer: csatlakoztassa a 2751K-t, kapcsolja be, és válassza az USB&gt;PC funkciót</translation>
    </message>
    <message>
        <source>No data has been received! Select USB&gt;PC function in 2751K</source>
        <translation>Nem érkezett adat! Válassza ki az USB&gt;PC funkciót a 2751K-n</translation>
    </message>
    <message>
        <source>the tester sent a reply that could not be read: &quot;%1&quot;</source>
        <translation>a műszer olvashatatlan választ küldött: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>interrupted before the reading was asked for; nothing was changed on the tester</source>
        <translation>megszakítva a mérés lekérése előtt; a műszeren semmi sem változott</translation>
    </message>
    <message>
        <source>No data available ! (the tester holds no such curve)</source>
        <translation>Nincs elérhető adat! (a műszeren nincs ilyen görbe)</translation>
    </message>
    <message>
        <source>interrupted before the EEPROM dump was asked for; nothing was changed on the tester</source>
        <translation>megszakítva az EEPROM-kiírás lekérése előtt; a műszeren semmi sem változott</translation>
    </message>
    <message>
        <source>reading the EEPROM (addresses 0 to %1) ...</source>
        <translation>az EEPROM olvasása (0–%1. cím) ...</translation>
    </message>
    <message>
        <source> during the download (after sample %1 of %2)</source>
        <translation> letöltés közben (a(z) %2 mintából %1 után)</translation>
    </message>
    <message>
        <source> during the EEPROM dump</source>
        <translation> az EEPROM-kiírás közben</translation>
    </message>
    <message>
        <source>the tester was unplugged%1; plug it in again and repeat</source>
        <translation>a műszert kihúzták%1; csatlakoztassa újra, és ismételje meg</translation>
    </message>
    <message>
        <source>flash: --kept takes a firmware version number (try &apos;vexa2751k flash --help&apos;)</source>
        <translation>flash: a --kept egy firmware-verziószámot vár (próbálja: &apos;vexa2751k flash --help&apos;)</translation>
    </message>
    <message>
        <source>The history holds no limits for engine %1: the default limits apply.</source>
        <translation>Az előzmények nem tartalmaznak határértéket a(z) %1 motorhoz: az alapértelmezett határértékek érvényesek.</translation>
    </message>
    <message>
        <source>the reading could not be kept in the test history (%1): %2 (%3)</source>
        <translation>a kiolvasás nem menthető a mérési előzményekbe (%1): %2 (%3)</translation>
    </message>
    <message>
        <source>%1: %2 %</source>
        <translation>%1: %2 %</translation>
    </message>
    <message>
        <source>%1: not measured</source>
        <translation>%1: nincs mérve</translation>
    </message>
    <message>
        <source>measures: lowest %1 bar (cylinder %2), highest %3 bar (cylinder %4), spread %5 bar</source>
        <translation>mért értékek: legkisebb %1 bar (%2. henger), legnagyobb %3 bar (%4. henger), eltérés %5 bar</translation>
    </message>
    <message>
        <source>share of the highest: %1</source>
        <translation>a legmagasabbhoz viszonyítva: %1</translation>
    </message>
    <message>
        <source>measures: peak %1 %2 at sample %3, lowest %4 %2, mean %5 %2, stable level %6 %2 over %7 samples</source>
        <translation>mért értékek: csúcs %1 %2 a(z) %3. mintavételnél, legkisebb %4 %2, átlag %5 %2, stabil szint %6 %2 %7 mintavételen át</translation>
    </message>
    <message>
        <source>verdict: %1</source>
        <translation>értékelés: %1</translation>
    </message>
    <message>
        <source>hint: %1</source>
        <translation>tipp: %1</translation>
    </message>
    <message>
        <source>%1: %2 (try &apos;vexa2751k %1 --help&apos;)</source>
        <translation>%1: %2 (lásd: &apos;vexa2751k %1 --help&apos;)</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>a(z) %1 hosszabb %2 karakternél</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>a(z) %1 üres</translation>
    </message>
    <message>
        <source>--mileage takes whole kilometres from 0 to %1, not &apos;%2&apos;</source>
        <translation>a --mileage egész kilométert vár 0 és %1 között, nem ezt: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1: there is no test history here: HistoryDatabase is not set and %2 does not exist</source>
        <translation>%1: itt nincsenek előzmények: a HistoryDatabase nincs beállítva, és %2 nem létezik</translation>
    </message>
    <message>
        <source>%1: the test history (%2) cannot be opened: %3 (%4)</source>
        <translation>%1: az előzmények (%2) nem nyithatók meg: %3 (%4)</translation>
    </message>
    <message>
        <source>history: the tests cannot be listed: %1 (%2)</source>
        <translation>history: a mérések nem listázhatók: %1 (%2)</translation>
    </message>
    <message>
        <source>test %1 is left out: %2</source>
        <translation>a(z) %1. mérés kimarad: %2</translation>
    </message>
    <message>
        <source>history show: there is no test %1 in the history</source>
        <translation>history show: az előzményekben nincs %1. mérés</translation>
    </message>
    <message>
        <source>history show: test %1 cannot be read: %2 (%3)</source>
        <translation>history show: a(z) %1. mérés nem olvasható: %2 (%3)</translation>
    </message>
    <message>
        <source>test %1: %2</source>
        <translation>%1. mérés: %2</translation>
    </message>
    <message>
        <source>taken: %1</source>
        <translation>időpont: %1</translation>
    </message>
    <message>
        <source>plate: %1</source>
        <translation>rendszám: %1</translation>
    </message>
    <message>
        <source>VIN: %1</source>
        <translation>alvázszám: %1</translation>
    </message>
    <message>
        <source>make and model: %1</source>
        <translation>gyártmány és típus: %1</translation>
    </message>
    <message>
        <source>mileage: %1 km</source>
        <translation>futásteljesítmény: %1 km</translation>
    </message>
    <message>
        <source>customer: %1</source>
        <translation>ügyfél: %1</translation>
    </message>
    <message>
        <source>engine code: %1</source>
        <translation>motorkód: %1</translation>
    </message>
    <message>
        <source>firmware: %1</source>
        <translation>firmware: %1</translation>
    </message>
    <message>
        <source>cylinder %1: %2 bar</source>
        <translation>%1. henger: %2 bar</translation>
    </message>
    <message>
        <source>notes: %1</source>
        <translation>megjegyzés: %1</translation>
    </message>
    <message>
        <source>history copy: --to takes a PostgreSQL address, postgresql://USER:PASSWORD@HOST:PORT/DATABASE (try &apos;vexa2751k history --help&apos;)</source>
        <translation>history copy: a --to PostgreSQL-címet vár, postgresql://FELHASZNÁLÓ:JELSZÓ@GÉP:PORT/ADATBÁZIS (lásd: &apos;vexa2751k history --help&apos;)</translation>
    </message>
    <message>
        <source>history copy: %1 is the history in use already</source>
        <translation>history copy: %1 már a használatban lévő előzmény</translation>
    </message>
    <message>
        <source>history copy: %1: %2 (%3)</source>
        <translation>history copy: %1: %2 (%3)</translation>
    </message>
    <message>
        <source>%1 cannot be opened for writing</source>
        <translation>%1 nem nyitható meg írásra</translation>
    </message>
    <message>
        <source>history copy: %1 already holds %2 tests: nothing was copied (give --merge to add these to them)</source>
        <translation>history copy: %1 már %2 mérést tartalmaz: semmi sem lett másolva (a --merge kapcsolóval hozzáadhatók)</translation>
    </message>
    <message>
        <source>the tests of %1 cannot be listed</source>
        <translation>%1 mérései nem listázhatók</translation>
    </message>
    <message>
        <source>the engine limits cannot be read</source>
        <translation>a motorhatárértékek nem olvashatók</translation>
    </message>
    <message>
        <source>the limits of engine %1 cannot be copied</source>
        <translation>a(z) %1 motor határértékei nem másolhatók</translation>
    </message>
    <message>
        <source>copying</source>
        <translation>másolás</translation>
    </message>
    <message>
        <source>test %1</source>
        <translation>%1. mérés</translation>
    </message>
    <message>
        <source>test %1 is not copied: %2</source>
        <translation>a(z) %1. mérés nem lett másolva: %2</translation>
    </message>
    <message>
        <source>test %1 cannot be copied (%2 of %3 are; run the same command with --merge to copy the rest)</source>
        <translation>a(z) %1. mérés nem másolható (%3 közül %2 kész; a többihez futtassa újra ugyanezt a parancsot --merge kapcsolóval)</translation>
    </message>
    <message>
        <source>the reference curves cannot be read</source>
        <translation>a referenciagörbék nem olvashatók</translation>
    </message>
    <message>
        <source>the reference of engine %1 cannot be copied</source>
        <translation>a(z) %1 motor referenciája nem másolható</translation>
    </message>
    <message>
        <source>history copy: %1 holds %2 tests after the copy, not %3</source>
        <translation>history copy: másolás után %1 %2 mérést tartalmaz, nem %3-t</translation>
    </message>
    <message>
        <source>history copy: test %1 and its copy %2 in %3 differ%4</source>
        <translation>history copy: a(z) %1. mérés és másolata (%2) itt: %3 eltér%4</translation>
    </message>
    <message>
        <source>%1 tests were there already and were not copied again.</source>
        <translation>%1 mérés már ott volt, ezeket nem másolta újra.</translation>
    </message>
    <message>
        <source>To use it on this PC, write this line in the [Vexa_2751K] section of %1:</source>
        <translation>A használatához ezen a gépen írja be ezt a sort a(z) %1 fájl [Vexa_2751K] szakaszába:</translation>
    </message>
    <message>
        <source>(with the password in place of ****)</source>
        <translation>(a **** helyére a jelszót írva)</translation>
    </message>
    <message>
        <source>history copy: %1 damaged tests were not copied</source>
        <translation>history copy: %1 sérült mérés nem lett másolva</translation>
    </message>
    <message>
        <source>%1: %2 (try &apos;vexa2751k history --help&apos;)</source>
        <translation>%1: %2 (lásd: &apos;vexa2751k history --help&apos;)</translation>
    </message>
    <message>
        <source>one output only: --json, --csv or --pdf</source>
        <translation>csak egy kimenet: --json, --csv vagy --pdf</translation>
    </message>
    <message>
        <source>unexpected argument (the address goes after --to)</source>
        <translation>váratlan argumentum (a cím a --to után jön)</translation>
    </message>
    <message>
        <source>--to is needed</source>
        <translation>a --to kötelező</translation>
    </message>
    <message>
        <source>which test? (its id)</source>
        <translation>melyik mérés? (a száma)</translation>
    </message>
    <message>
        <source>one test only</source>
        <translation>csak egy mérés</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a test id</source>
        <translation>&apos;%1&apos; nem mérésszám</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>váratlan argumentum: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--plate is empty</source>
        <translation>a --plate üres</translation>
    </message>
    <message>
        <source>unknown test &apos;%1&apos;: %2</source>
        <translation>ismeretlen mérés: &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>--layout goes with --pdf</source>
        <translation>a --layout a --pdf mellé való</translation>
    </message>
    <message>
        <source>unknown layout &apos;%1&apos;: standard or workshop</source>
        <translation>ismeretlen elrendezés: &apos;%1&apos;: standard vagy workshop</translation>
    </message>
    <message>
        <source>no command given: devices, read, eeprom, flash, update or history (try &apos;vexa2751k --help&apos;)</source>
        <translation>nincs megadva parancs: devices, read, eeprom, flash, update vagy history (próbálja: &apos;vexa2751k --help&apos;)</translation>
    </message>
    <message>
        <source>the vehicles cannot be read</source>
        <translation>a járművek nem olvashatók</translation>
    </message>
    <message>
        <source>the vehicle %1 cannot be copied</source>
        <translation>a(z) %1 jármű nem másolható</translation>
    </message>
    <message>
        <source>history copy: the vehicle %1 and its copy in %2 differ</source>
        <translation>history copy: a(z) %1 jármű és másolata itt: %2 eltér</translation>
    </message>
    <message>
        <source>Copied %1 vehicles and %2 tests (%3 curves checked byte for byte), the limits of %4 engine codes and %5 reference curves to %6.</source>
        <translation>%1 jármű és %2 mérés másolva (%3 görbe bájtonként ellenőrizve), %4 motorkód határértékei és %5 referenciagörbe ide: %6.</translation>
    </message>
</context>
<context>
    <name>vexa2751k help</name>
    <message>
        <source>Lists every Vexa 2751K present (USB 04d8:f394): its mode (normal, or bootloader for a
firmware update), its device node, and whether this user can open it. When it cannot be
opened, the line says why and gives the exact fix (usually the udev rule that ships with
the program).</source>
        <translation>Felsorol minden csatlakoztatott Vexa 2751K-t (USB 04d8:f394): az üzemmódját (normál, vagy
bootloader a firmware frissítéséhez), az eszközfájlját, és hogy ez a felhasználó megnyithatja-e.
Ha nem nyitható meg, a sor megmondja, miért, és megadja a pontos megoldást (általában a
programmal szállított udev-szabályt).</translation>
    </message>
    <message>
        <source>Exit status: 0 when at least one tester can be used, 1 when none is present or none can
be opened, 2 on wrong usage.</source>
        <translation>Kilépési kód: 0, ha legalább egy műszer használható, 1, ha egy sincs csatlakoztatva, vagy egy
sem nyitható meg, 2 hibás használat esetén.</translation>
    </message>
    <message>
        <source>Writes new firmware (an Intel HEX file such as Vexa2751K.hex) into the tester through its
USB bootloader, as the VexaFlash updater does:</source>
        <translation>Új firmware-t (Intel HEX fájlt, például Vexa2751K.hex) ír a műszerbe annak USB-bootloaderén
keresztül, ahogy a VexaFlash frissítő teszi:</translation>
    </message>
    <message>
        <source>FILE is loaded and checked first; a file VexaFlash would refuse is refused here too,
before anything is erased.</source>
        <translation>A program először betölti és ellenőrzi a FILE fájlt; amit a VexaFlash elutasítana, azt
itt is elutasítja, mielőtt bármit törölne.</translation>
    </message>
    <message>
        <source>Turn the tester off, then hold its power button until it starts in bootloader mode;
the command waits for it (60 seconds unless --wait says otherwise).</source>
        <translation>Kapcsolja ki a műszert, majd tartsa nyomva a bekapcsológombot, amíg bootloader módban nem
indul; a parancs megvárja (60 másodpercig, hacsak a --wait mást nem mond).</translation>
    </message>
    <message>
        <source>The old program is erased and the new one written, with a progress bar on a
terminal (plain lines otherwise); the tester is reset and &quot;Update finished&quot; ends it.</source>
        <translation>A régi program törlődik, az új beíródik, terminálon folyamatjelzővel (máskor egyszerű
sorokkal); a műszer újraindul, és az &quot;Update finished&quot; zárja a folyamatot.</translation>
    </message>
    <message>
        <source>options:</source>
        <translation>kapcsolók:</translation>
    </message>
    <message>
        <source>how long to wait for the tester in bootloader mode (default 60)</source>
        <translation>meddig várjon a bootloader módban lévő műszerre (alapértelmezés: 60)</translation>
    </message>
    <message>
        <source>write firmware kept on this computer by an earlier update (the newest, or
VERSION, an older one on purpose), checked again against the maker&apos;s
signature: restores a tester left in bootloader mode without the server</source>
        <translation>egy korábbi frissítés által ezen a gépen megőrzött firmware-t ír (a
legújabbat, vagy a VERSION változatot, szándékosan egy régebbit), a gyártó
aláírásával újra ellenőrizve: szerver nélkül helyreállítja a bootloader
módban maradt műszert</translation>
    </message>
    <message>
        <source>the workstation&apos;s settings file, for the maker&apos;s key (default: the user&apos;s)</source>
        <translation>a munkaállomás beállításfájlja, a gyártó kulcsához (alapértelmezés: a
felhasználóé)</translation>
    </message>
    <message>
        <source>Ctrl+C stops at the tester&apos;s next report and says what state the tester is left in.
Exit status: 0 updated, 1 file refused, no tester or update failed, 2 wrong usage.</source>
        <translation>A Ctrl+C a műszer következő jelentésénél megáll, és megmondja, milyen állapotban marad a
műszer.
Kilépési kód: 0 frissítve, 1 elutasított fájl, nincs műszer vagy sikertelen frissítés,
2 hibás használat.</translation>
    </message>
    <message>
        <source>usage:</source>
        <translation>használat:</translation>
    </message>
    <message>
        <source>The test history the Vexa_2751K window keeps (the setting HistoryDatabase, or the default
file when it exists).</source>
        <translation>A Vexa_2751K ablak által vezetett mérési előzmények (a HistoryDatabase beállítás, vagy az
alapértelmezett fájl, ha létezik).</translation>
    </message>
    <message>
        <source>history lists the kept tests, newest first, one line each: id, date and time, test,
plate, customer, summary and verdict.</source>
        <translation>A history felsorolja a megőrzött méréseket, a legújabbal kezdve, soronként egyet: azonosító,
dátum és idő, mérés, rendszám, ügyfél, összegzés és értékelés.</translation>
    </message>
    <message>
        <source>only the tests of this vehicle; case, spaces, dashes and accents do
not matter (&quot;1234bcd&quot; finds &quot;1234 BCD&quot;)</source>
        <translation>csak ennek a járműnek a mérései; a kis- és nagybetű, a szóköz, a kötőjel és
az ékezet nem számít (&quot;1234bcd&quot; megtalálja ezt: &quot;1234 BCD&quot;)</translation>
    </message>
    <message>
        <source>only this test: petrol, diesel, hp, turbo, fsi or tdi</source>
        <translation>csak ez a mérés: petrol, diesel, hp, turbo, fsi vagy tdi</translation>
    </message>
    <message>
        <source>the list as JSON on standard output</source>
        <translation>a lista JSON formában a szabványos kimenetre</translation>
    </message>
    <message>
        <source>the listed tests with every value as CSV, as the window&apos;s &quot;Export&quot; writes them
(comma separated, point decimals)</source>
        <translation>a felsorolt mérések minden értékkel CSV formában, ahogy az ablak
&quot;CSV export&quot; gombja írja őket (vesszővel elválasztva, tizedespont)</translation>
    </message>
    <message>
        <source>history show ID gives one kept test: its details, values, measures and verdict (the one
made when it was kept).</source>
        <translation>A history show ID egy megőrzött mérést ad: az adatait, értékeit, mérőszámait és értékelését
(a megőrzéskor készültet).</translation>
    </message>
    <message>
        <source>as JSON on standard output</source>
        <translation>JSON formában a szabványos kimenetre</translation>
    </message>
    <message>
        <source>as CSV on standard output</source>
        <translation>CSV formában a szabványos kimenetre</translation>
    </message>
    <message>
        <source>the one-page report, as the window&apos;s &quot;Report&quot; prints it</source>
        <translation>az egyoldalas jegyzőkönyv, ahogy az ablak &quot;Jegyzőkönyv&quot; gombja nyomtatja</translation>
    </message>
    <message>
        <source>the report&apos;s layout: standard (the test&apos;s own page) or workshop (the
workshop&apos;s details, the vehicle, the values, the verdict and the chart);
the setting ReportLayout when not given</source>
        <translation>a jegyzőkönyv elrendezése: standard (a mérés saját oldala) vagy workshop (a
műhely adatai, a jármű, az értékek, az értékelés és a diagram); ha nincs
megadva, a ReportLayout beállítás</translation>
    </message>
    <message>
        <source>history copy copies every vehicle record and kept test (curves, verdicts, engine limits and
reference curves) into a PostgreSQL history, for a workshop whose PCs share one server.
It refuses a database that already holds tests, unless --merge is given: then the tests
there stay, the ones already copied are not copied again, and their engine limits and
references win. Afterwards the counts and every curve, byte for byte, are checked, and it
says the line to write in the settings file. The password is never shown.</source>
        <translation>A history copy minden járműadatlapot és megőrzött mérést (görbéket, értékeléseket,
motorhatárértékeket és referenciagörbéket) átmásol egy PostgreSQL-előzménybe, olyan műhely
számára, amelynek gépei egy szerveren osztoznak. Elutasítja azt az adatbázist, amelyben már
vannak mérések, hacsak nincs megadva a --merge: ekkor az ott lévő mérések maradnak, a már
átmásoltakat nem másolja újra, és azok motorhatárértékei és referenciái érvényesek. Utána
ellenőrzi a darabszámokat és minden görbét bájtról bájtra, és megadja a beállításfájlba írandó
sort. A jelszót soha nem jeleníti meg.</translation>
    </message>
    <message>
        <source>the PostgreSQL history (as the setting HistoryDatabase takes it)</source>
        <translation>a PostgreSQL-előzmény (ahogy a HistoryDatabase beállítás várja)</translation>
    </message>
    <message>
        <source>add to a database that already holds tests</source>
        <translation>hozzáadás egy olyan adatbázishoz, amelyben már vannak mérések</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 no history, no such test, a refused target or a failed copy or
output, 2 wrong usage.</source>
        <translation>Kilépési kód: 0 kész, 1 nincs előzmény, nincs ilyen mérés, elutasított cél vagy sikertelen
másolás vagy kimenet, 2 hibás használat.</translation>
    </message>
    <message>
        <source>Reads the test stored in the tester, exactly as &quot;Read data&quot; in the Vexa_2751K window: the
same requests, firmware check, time-outs and messages. TEST is one of</source>
        <translation>Beolvassa a műszerben tárolt mérést, pontosan úgy, mint a Vexa_2751K ablak &quot;Adatok olvasása&quot;
gombja: ugyanazok a kérések, firmware-ellenőrzés, időkorlátok és üzenetek. A TEST ezek egyike:</translation>
    </message>
    <message>
        <source>Select USB&gt;PC on the tester first.</source>
        <translation>Előbb válassza az USB&gt;PC módot a műszeren.</translation>
    </message>
    <message>
        <source>A compression test prints the cylinder lines as the window logs them; a curve prints its
sample count and peak, with a progress bar on a terminal during the download (plain lines
on standard error otherwise). Its measures and verdict follow on standard error: one line
per finding (the rule, the measured value, the limit and where the limit comes from) and
the hints. The JSON output carries them as &quot;measures&quot; and &quot;verdict&quot;.</source>
        <translation>A kompressziómérés úgy írja ki a hengersorokat, ahogy az ablak naplózza őket; a görbe kiírja a
mintaszámot és a csúcsértéket, terminálon a letöltés alatt folyamatjelzővel (máskor egyszerű
sorokkal a szabványos hibakimeneten). A mérőszámok és az értékelés a szabványos hibakimeneten
következnek: megállapításonként egy sor (a szabály, a mért érték, a határérték és hogy honnan
származik) és a tanácsok. A JSON-kimenet &quot;measures&quot; és &quot;verdict&quot; néven tartalmazza őket.</translation>
    </message>
    <message>
        <source>write the values as CSV (cylinder or sample number, value; point decimals)</source>
        <translation>CSV formában írja ki az értékeket (henger- vagy mintasorszám, érték;
tizedespont)</translation>
    </message>
    <message>
        <source>print the result as JSON on standard output instead of text</source>
        <translation>az eredményt szöveg helyett JSON formában írja a szabványos kimenetre</translation>
    </message>
    <message>
        <source>write the one-page report as the window&apos;s &quot;Report&quot; prints it</source>
        <translation>az egyoldalas jegyzőkönyvet írja, ahogy az ablak &quot;Jegyzőkönyv&quot; gombja
nyomtatja</translation>
    </message>
    <message>
        <source>judge with the limits and reference the test history holds for this
engine code (the defaults where it holds none); kept with the reading</source>
        <translation>azokkal a határértékekkel és referenciával értékel, amelyeket az előzmények
ehhez a motorkódhoz tartalmaznak (ha nincs, az alapértékekkel); a méréssel
együtt megőrződik</translation>
    </message>
    <message>
        <source>append every log line (the tester&apos;s replies included) to FILE</source>
        <translation>minden naplósort (a műszer válaszait is) hozzáfűz a FILE fájlhoz</translation>
    </message>
    <message>
        <source>keep the reading with this vehicle (its registration plate)</source>
        <translation>a mérést ezzel a járművel őrzi meg (a rendszámával)</translation>
    </message>
    <message>
        <source>the vehicle&apos;s VIN</source>
        <translation>a jármű alvázszáma (VIN)</translation>
    </message>
    <message>
        <source>the customer&apos;s name</source>
        <translation>az ügyfél neve</translation>
    </message>
    <message>
        <source>the mileage at this test, whole kilometres
(texts up to 200 characters; see &apos;vexa2751k history --help&apos;)</source>
        <translation>a kilométeróra-állás ennél a mérésnél, egész kilométerben (a szövegek
legfeljebb 200 karakteresek; lásd: &apos;vexa2751k history --help&apos;)</translation>
    </message>
    <message>
        <source>Ctrl+C during a curve download stops it at the tester&apos;s next report.
Exit status (about the reading, never the verdict): 0 read, 1 no tester, no reply, no data, refused by the firmware or
interrupted, 2 wrong usage.</source>
        <translation>A Ctrl+C a görbe letöltése közben a műszer következő jelentésénél megállítja azt.
Kilépési kód (a beolvasásról, sosem az értékelésről): 0 beolvasva, 1 nincs műszer, nincs
válasz, nincs adat, a firmware elutasította vagy megszakítva, 2 hibás használat.</translation>
    </message>
    <message>
        <source>Service dump of the tester&apos;s EEPROM, as &quot;Read EEPROM&quot; in the window: addresses 0 to 2200,
one line each (&quot;17 =   255&quot;), 2,201 lines on standard output or in FILE.</source>
        <translation>A műszer EEPROM-jának szerviz-kiírása, mint az ablak &quot;EEPROM olvasása&quot; gombja: a 0–2200
címek, soronként egy (&quot;17 =   255&quot;), 2201 sor a szabványos kimenetre vagy a FILE fájlba.</translation>
    </message>
    <message>
        <source>write the lines to FILE instead of standard output</source>
        <translation>a sorokat a szabványos kimenet helyett a FILE fájlba írja</translation>
    </message>
    <message>
        <source>Ctrl+C stops the dump at the tester&apos;s next report.
Exit status: 0 dumped, 1 no tester, no reply or interrupted, 2 wrong usage.</source>
        <translation>A Ctrl+C a műszer következő jelentésénél megállítja a kiírást.
Kilépési kód: 0 kiírva, 1 nincs műszer, nincs válasz vagy megszakítva, 2 hibás használat.</translation>
    </message>
    <message>
        <source>The Vexa 2751K pressure tester from the command line, built on the same code as the
Vexa_2751K window and the VexaFlash updater.</source>
        <translation>A Vexa 2751K nyomásmérő műszer parancssorból, ugyanarra a kódra építve, mint a Vexa_2751K
ablak és a VexaFlash frissítő.</translation>
    </message>
    <message>
        <source>commands:</source>
        <translation>parancsok:</translation>
    </message>
    <message>
        <source>list the testers present, their mode and whether they can be opened</source>
        <translation>a csatlakoztatott műszerek, az üzemmódjuk, és hogy megnyithatók-e</translation>
    </message>
    <message>
        <source>read a test from the tester: petrol, diesel, hp, turbo, fsi or tdi</source>
        <translation>egy mérés beolvasása a műszerből: petrol, diesel, hp, turbo, fsi vagy
tdi</translation>
    </message>
    <message>
        <source>service dump of the tester&apos;s EEPROM (2,201 lines)</source>
        <translation>a műszer EEPROM-jának szerviz-kiírása (2201 sor)</translation>
    </message>
    <message>
        <source>write new firmware (Intel HEX) through the tester&apos;s bootloader</source>
        <translation>új firmware (Intel HEX) írása a műszer bootloaderén keresztül</translation>
    </message>
    <message>
        <source>what is newer on the update server or in a folder; update from a folder</source>
        <translation>mi újabb a frissítési szerveren vagy egy mappában; frissítés
mappából</translation>
    </message>
    <message>
        <source>the kept tests, newest first (of one vehicle)</source>
        <translation>a megőrzött mérések, a legújabbal kezdve (egy járműé)</translation>
    </message>
    <message>
        <source>one kept test: details, values, verdict; as JSON, CSV or PDF</source>
        <translation>egy megőrzött mérés: adatok, értékek, értékelés; JSON, CSV vagy
PDF formában</translation>
    </message>
    <message>
        <source>copy the history onto a shared PostgreSQL server</source>
        <translation>az előzmények másolása egy közös PostgreSQL-szerverre</translation>
    </message>
    <message>
        <source>this text; &apos;vexa2751k COMMAND --help&apos; describes one command</source>
        <translation>ez a szöveg; a &apos;vexa2751k COMMAND --help&apos; egy parancsot ír le</translation>
    </message>
    <message>
        <source>print the program&apos;s name and version</source>
        <translation>kiírja a program nevét és verzióját</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 refused input or failed operation, 2 wrong usage.
Errors go to standard error as one line. Ctrl+C stops a download or a flash at the
tester&apos;s next report and says what state the tester is in.
The environment variable VEXA_HID_SOCKET_DIR selects emulated testers (see the README).</source>
        <translation>Kilépési kód: 0 siker, 1 elutasított bemenet vagy sikertelen művelet, 2 hibás használat.
A hibák egy sorban a szabványos hibakimenetre mennek. A Ctrl+C a letöltést vagy a
firmware-írást a műszer következő jelentésénél állítja meg, és megmondja, milyen állapotban
van a műszer. A VEXA_HID_SOCKET_DIR környezeti változó emulált műszereket választ (lásd a
README-t).</translation>
    </message>
    <message>
        <source>say what the update server (or, with --from, the folder) offers that is
newer, and change nothing</source>
        <translation>megmondja, mit kínál újabbat a frissítési szerver (vagy a --from esetén a
mappa), és semmit sem változtat</translation>
    </message>
    <message>
        <source>take the update from DIR, a folder (a USB stick, say) holding the files the
server offers: version.ini, Vexa_2751K, VexaFlash, Vexa2751K.hex and their
.minisig signatures. Every file gets the checks of the online update (the
maker&apos;s signature bound to its name and version, its size, newer only).
A newer program is put in place as the window does when it ends; newer
firmware is kept in the user&apos;s data folder for &apos;vexa2751k flash --kept&apos;.</source>
        <translation>a frissítést a DIR mappából veszi (például egy USB-kulcsról), amely a
szerver által kínált fájlokat tartalmazza: version.ini, Vexa_2751K,
VexaFlash, Vexa2751K.hex és a .minisig aláírásaik. Minden fájl megkapja az
online frissítés ellenőrzéseit (a gyártó nevéhez és verziójához kötött
aláírása, mérete, csak újabb). Az újabb programot úgy teszi a helyére,
ahogy az ablak kilépéskor; az újabb firmware a felhasználó adatmappájában
marad a &apos;vexa2751k flash --kept&apos; számára.</translation>
    </message>
    <message>
        <source>put the previous program (Vexa_2751K_old, checked against the signature kept
when it was replaced) back in place; the version left is not fetched again
by the automatic update. An installed package goes back with the package
manager instead, as the message says.</source>
        <translation>visszateszi az előző programot (Vexa_2751K_old, a cseréjekor megőrzött
aláírással ellenőrizve); az elhagyott verziót az automatikus frissítés nem
tölti le újra. A telepített csomag helyette a csomagkezelővel áll vissza,
ahogy az üzenet mondja.</translation>
    </message>
    <message>
        <source>the workstation&apos;s settings file (default: the user&apos;s)</source>
        <translation>a munkaállomás beállításfájlja (alapértelmezés: a felhasználóé)</translation>
    </message>
    <message>
        <source>append the update&apos;s log lines to FILE</source>
        <translation>a frissítés naplósorait hozzáfűzi a FILE fájlhoz</translation>
    </message>
    <message>
        <source>What changes (or would change) goes to standard output, one line each; a refused file is an
error line. Exit status: 0 done or nothing newer, 1 a file refused or a change that cannot be
made, 2 wrong usage.</source>
        <translation>Ami változik (vagy változna), a szabványos kimenetre megy, soronként egy; az elutasított fájl
hibasor. Kilépési kód: 0 kész vagy nincs újabb, 1 elutasított fájl vagy végrehajthatatlan
változás, 2 hibás használat.</translation>
    </message>
</context>
<context>
    <name>vexa::history::HistoryBackup</name>
    <message>
        <source>there is no history file to copy yet.</source>
        <translation>még nincs menthető előzményfájl.</translation>
    </message>
    <message>
        <source>the copy cannot be written in that folder.</source>
        <translation>a mentés nem írható abba a mappába.</translation>
    </message>
    <message>
        <source>the copy could not be written completely.</source>
        <translation>a mentést nem sikerült teljesen kiírni.</translation>
    </message>
    <message>
        <source>the file is not a copy of a test history.</source>
        <translation>a fájl nem mérési előzmények mentése.</translation>
    </message>
    <message>
        <source>the file could not be found.</source>
        <translation>a fájl nem található.</translation>
    </message>
    <message>
        <source>the copy is damaged.</source>
        <translation>a mentés sérült.</translation>
    </message>
    <message>
        <source>the copy was made by a newer version of this program.</source>
        <translation>a mentést a program egy újabb verziója készítette.</translation>
    </message>
    <message>
        <source>test %1 of the copy cannot be read.</source>
        <translation>a mentés %1. mérése nem olvasható.</translation>
    </message>
    <message>
        <source>the history&apos;s folder takes no changes.</source>
        <translation>az előzmények mappája nem módosítható.</translation>
    </message>
    <message>
        <source>the restored history did not hold every test of the copy.</source>
        <translation>a visszaállított előzmények nem tartalmazzák a mentés összes mérését.</translation>
    </message>
    <message>
        <source>the folder of the daily copies cannot be made.</source>
        <translation>a napi mentések mappája nem hozható létre.</translation>
    </message>
    <message>
        <source>the check of the copy was cancelled.</source>
        <translation>a másolat ellenőrzése megszakítva.</translation>
    </message>
</context>
<context>
    <name>vexa::history::HistoryModel</name>
    <message>
        <source>unknown date</source>
        <translation>ismeretlen dátum</translation>
    </message>
    <message>
        <source>unknown test</source>
        <translation>ismeretlen mérés</translation>
    </message>
</context>
<context>
    <name>vexa::history::HistoryStore</name>
    <message>
        <source>its kind of test is not known</source>
        <translation>a mérés fajtája ismeretlen</translation>
    </message>
    <message>
        <source>its date is impossible</source>
        <translation>a dátuma lehetetlen</translation>
    </message>
    <message>
        <source>a cylinder&apos;s value is beyond what a tester sends</source>
        <translation>egy henger értéke túllépi, amit egy műszer küldhet</translation>
    </message>
    <message>
        <source>its number of samples is impossible</source>
        <translation>a mintavételek száma lehetetlen</translation>
    </message>
    <message>
        <source>the test is damaged: %1.</source>
        <translation>a mérés sérült: %1.</translation>
    </message>
    <message>
        <source>its peak is beyond what a tester sends</source>
        <translation>a csúcsa túllépi, amit egy műszer küldhet</translation>
    </message>
    <message>
        <source>its curve is missing</source>
        <translation>hiányzik a görbéje</translation>
    </message>
    <message>
        <source>its curve does not match its number of samples</source>
        <translation>a görbéje nem egyezik a mintavételek számával</translation>
    </message>
    <message>
        <source>a sample is beyond what a tester sends</source>
        <translation>egy mintavétel túllépi, amit egy műszer küldhet</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>sérült: %1</translation>
    </message>
    <message>
        <source>the history&apos;s database could not be reached.</source>
        <translation>az előzmények adatbázisa nem érhető el.</translation>
    </message>
    <message>
        <source>the history is in use by another program and could not be written in time.</source>
        <translation>az előzményeket egy másik program használja, és nem írhatók időben.</translation>
    </message>
    <message>
        <source>the history can only be read (its file or its server takes no changes).</source>
        <translation>az előzmények csak olvashatók (a fájljuk vagy a kiszolgálójuk nem fogad változtatást).</translation>
    </message>
    <message>
        <source>there is no room left for the history.</source>
        <translation>nincs több hely az előzmények számára.</translation>
    </message>
    <message>
        <source>the history&apos;s database is damaged.</source>
        <translation>az előzmények adatbázisa sérült.</translation>
    </message>
    <message>
        <source>the history was made by a newer version of this program, so it is only shown, not changed.</source>
        <translation>az előzményeket a program egy újabb verziója készítette, ezért csak megjelenítjük, nem módosítjuk.</translation>
    </message>
    <message>
        <source>the history&apos;s database reported a fault.</source>
        <translation>az előzmények adatbázisa hibát jelzett.</translation>
    </message>
    <message>
        <source>limits need an engine code.</source>
        <translation>a határértékekhez motorkód kell.</translation>
    </message>
    <message>
        <source>that test is not in the history.</source>
        <translation>ez a mérés nincs az előzmények között.</translation>
    </message>
    <message>
        <source>only a kept curve can be a reference.</source>
        <translation>csak mentett görbe lehet referencia.</translation>
    </message>
    <message>
        <source>a reference needs the vehicle&apos;s engine code.</source>
        <translation>a referenciához a jármű motorkódja kell.</translation>
    </message>
    <message>
        <source>a vehicle needs a plate or a VIN.</source>
        <translation>a járműhöz rendszám vagy alvázszám (VIN) kell.</translation>
    </message>
    <message>
        <source>another vehicle has the plate %1.</source>
        <translation>a(z) %1 rendszám már egy másik járműé.</translation>
    </message>
    <message>
        <source>that vehicle is not in the history.</source>
        <translation>ez a jármű nincs az előzmények között.</translation>
    </message>
    <message>
        <source>the history&apos;s database server could not be verified: its certificate does not match the server&apos;s name or the CA certificate (sslmode and sslrootcert in HistoryDatabase).</source>
        <translation>az előzmények adatbázis-kiszolgálója nem ellenőrizhető: a tanúsítványa nem egyezik a kiszolgáló nevével vagy a CA tanúsítványával (sslmode és sslrootcert a HistoryDatabase-ben).</translation>
    </message>
    <message>
        <source>another vehicle without a plate has the VIN %1.</source>
        <translation>egy másik rendszám nélküli járműnek is ez az alvázszáma: %1.</translation>
    </message>
</context>
<context>
    <name>vexa::measurements</name>
    <message>
        <source>%1: the lowest peak is above the highest.</source>
        <translation>%1: a legkisebb csúcs nagyobb a legnagyobbnál.</translation>
    </message>
    <message>
        <source>%1: the lowest stable level is above the highest.</source>
        <translation>%1: a legkisebb stabil szint nagyobb a legnagyobbnál.</translation>
    </message>
</context>
<context>
    <name>vexa::measurements::CurveChart</name>
    <message>
        <source>Drag a frame from top left to bottom right to zoom in.
Double-click, right-click or press Esc to see the whole curve again.</source>
        <translation>Nagyításhoz húzzon keretet a bal felső saroktól a jobb alsó felé.
Dupla kattintás, jobb kattintás vagy az Esc ismét a teljes görbét mutatja.</translation>
    </message>
    <message>
        <source>Sample %1: %2</source>
        <translation>%1. mintavétel: %2</translation>
    </message>
    <message>
        <source>Peak %1</source>
        <translation>Csúcs: %1</translation>
    </message>
</context>
<context>
    <name>vexa::reports::OutputOptionsDialog</name>
    <message>
        <source>None</source>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>Long side</source>
        <translation>Hosszú él</translation>
    </message>
    <message>
        <source>Short side</source>
        <translation>Rövid él</translation>
    </message>
    <message>
        <source>Send report to</source>
        <translation>Jegyzőkönyv küldése ide</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Nyomtató</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Név:</translation>
    </message>
    <message>
        <source>Default printer</source>
        <translation>Alapértelmezett nyomtató</translation>
    </message>
    <message>
        <source>Preview Setup</source>
        <translation>Előnézet beállítása</translation>
    </message>
    <message>
        <source>Zoom (%):</source>
        <translation>Nagyítás (%):</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>&amp;Előnézet</translation>
    </message>
    <message>
        <source>P&amp;rinter</source>
        <translation>&amp;Nyomtató</translation>
    </message>
    <message>
        <source>Printer &amp;Setup...</source>
        <translation>Nyomtató &amp;beállítása...</translation>
    </message>
    <message>
        <source>&amp;Copies:</source>
        <translation>&amp;Példányszám:</translation>
    </message>
    <message>
        <source>C&amp;ollate</source>
        <translation>Le&amp;válogatás</translation>
    </message>
    <message>
        <source>&amp;Duplex:</source>
        <translation>&amp;Kétoldalas:</translation>
    </message>
    <message>
        <source>Preview Se&amp;tup...</source>
        <translation>Előnézet be&amp;állítása...</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Jelentés</translation>
    </message>
    <message>
        <source>Standard report</source>
        <translation>Normál jelentés</translation>
    </message>
    <message>
        <source>Workshop report</source>
        <translation>Műhelyjelentés</translation>
    </message>
    <message>
        <source>&amp;Layout:</source>
        <translation>&amp;Sablon:</translation>
    </message>
</context>
<context>
    <name>vexa::reports::ReportPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Mentés...</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Kicsinyítés</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Whole page</source>
        <translation>Teljes oldal</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Jegyzőkönyv mentése</translation>
    </message>
</context>
<context>
    <name>vexa::session::TesterSession</name>
    <message>
        <source>the tester did not answer for %1 seconds</source>
        <translation>a műszer %1 másodpercig nem válaszolt</translation>
    </message>
    <message>
        <source>for %1 seconds the tester sent only replies that could not be used (%2, the last: %3)</source>
        <translation>a műszer %1 másodpercig csak használhatatlan válaszokat küldött (%2, az utolsó: %3)</translation>
    </message>
    <message>
        <source>1 reply</source>
        <translation>1 válasz</translation>
    </message>
    <message>
        <source>%1 replies</source>
        <translation>%1 válasz</translation>
    </message>
</context>
<context>
    <name>vexa::settings</name>
    <message>
        <source>No keyring of the desktop answered, so the passwords stay in the settings file &quot;%1&quot;, which only your user can read.

When a keyring (such as GNOME Keyring) runs, they move into it at the next start.</source>
        <translation>Az asztali környezet egyik kulcstartója sem válaszolt, ezért a jelszavak a(z) „%1” beállításfájlban maradnak, amelyet csak az Ön felhasználója olvashat.

Ha fut egy kulcstartó (például a GNOME Keyring), a következő indításkor átkerülnek oda.</translation>
    </message>
</context>
<context>
    <name>vexa::update::KeptFirmware</name>
    <message>
        <source>no firmware is kept</source>
        <translation>nincs megőrzött firmware</translation>
    </message>
    <message>
        <source>no firmware %1 is kept</source>
        <translation>nincs megőrzött %1 firmware</translation>
    </message>
    <message>
        <source>the kept firmware %1 could not be verified (%2)</source>
        <translation>a megőrzött %1 firmware nem ellenőrizhető (%2)</translation>
    </message>
</context>
<context>
    <name>vexa::update::UpdateSource</name>
    <message>
        <source>the signature file is missing in the folder</source>
        <translation>az aláírásfájl hiányzik a mappából</translation>
    </message>
    <message>
        <source>the signature file is not one</source>
        <translation>az aláírásfájl nem aláírás</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>%1 nem írható</translation>
    </message>
    <message>
        <source>larger than its limit of %1 bytes</source>
        <translation>nagyobb a(z) %1 bájtos korlátjánál</translation>
    </message>
    <message>
        <source>cannot store %1</source>
        <translation>%1 nem menthető</translation>
    </message>
</context>
<context>
    <name>vexa::update::Updater</name>
    <message>
        <source>Transfer timed out</source>
        <translation>Az átvitel időtúllépés miatt megszakadt</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be verified (%2) and has been deleted.</source>
        <translation>A(z) &quot;%1&quot; fájl nem ellenőrizhető (%2), ezért törölve lett.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be verified (%2); it could not be deleted and is not used.</source>
        <translation>A(z) &quot;%1&quot; fájl nem ellenőrizhető (%2); nem törölhető, és nem kerül felhasználásra.</translation>
    </message>
    <message>
        <source>The update server could not be reached over a verified encrypted connection (TLS): %1.
Nothing was downloaded.</source>
        <translation>A frissítési kiszolgáló nem érhető el ellenőrzött titkosított kapcsolaton (TLS): %1.
Semmi sem töltődött le.</translation>
    </message>
    <message>
        <source>Version %1 of Vexa_2751K is available, but this program cannot update itself: its folder &quot;%2&quot; cannot be written.

If the program was installed as a package, install the newer package (with your system&apos;s package manager or software centre). Otherwise ask whoever installed it to put the new version in place.</source>
        <translation>Elérhető a Vexa_2751K %1 verziója, de ez a program nem tudja magát frissíteni: a(z) &quot;%2&quot; mappája nem írható.

Ha a programot csomagként telepítették, telepítse az újabb csomagot (a rendszer csomagkezelőjével vagy szoftverközpontjával). Ellenkező esetben kérje meg azt, aki telepítette, hogy tegye a helyére az új verziót.</translation>
    </message>
    <message>
        <source>New firmware for 2751K has been found,<byte value="xd"/>
press OK to update.</source>
        <translation>Új firmware érhető el a 2751K-hoz,<byte value="xd"/>
a frissítéshez nyomja meg az OK gombot.</translation>
    </message>
    <message>
        <source>This program was installed as a package: its folder &quot;%1&quot; cannot be written. Go back to the previous version with your system&apos;s package manager (for example: sudo apt-get install vexa-2751k=VERSION).</source>
        <translation>Ez a program csomagként lett telepítve: a(z) &quot;%1&quot; mappája nem írható. Térjen vissza az előző verzióra a rendszer csomagkezelőjével (például: sudo apt-get install vexa-2751k=VERSION).</translation>
    </message>
    <message>
        <source>There is no previous version (%1) in &quot;%2&quot;.</source>
        <translation>Nincs előző verzió (%1) itt: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The previous version has no kept signature, so it cannot be checked; it is not put back.</source>
        <translation>Az előző verziónak nincs megőrzött aláírása, így nem ellenőrizhető; nem kerül vissza.</translation>
    </message>
    <message>
        <source>The previous version does not match its kept signature (%1); it is not put back.</source>
        <translation>Az előző verzió nem egyezik a megőrzött aláírásával (%1); nem kerül vissza.</translation>
    </message>
    <message>
        <source>Version %1 of Vexa_2751K is put back when the program ends.</source>
        <translation>A Vexa_2751K %1 verziója a program bezárásakor kerül vissza.</translation>
    </message>
    <message>
        <source>First keep a copy of the tester&apos;s EEPROM</source>
        <translation>Előbb mentsen másolatot a műszer EEPROM-járól</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Firmware-frissítés</translation>
    </message>
    <message>
        <source>The tester&apos;s EEPROM could not be read and kept, so its state before the update is not on record.

Update the firmware anyway?</source>
        <translation>A műszer EEPROM-ját nem sikerült kiolvasni és megőrizni, így a frissítés előtti állapota nem marad meg.

Mégis frissíti a firmware-t?</translation>
    </message>
</context>
</TS>
