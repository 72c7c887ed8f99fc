<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Compression</name>
    <message>
        <source>Cylinder # %1: %2 Bar</source>
        <translation>Cylinder # %1: %2 Bar</translation>
    </message>
    <message>
        <source>Cyl # %1</source>
        <translation>Cyl. # %1</translation>
    </message>
</context>
<context>
    <name>DeviceAccess</name>
    <message>
        <source>can be opened</source>
        <translation>można otworzyć</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>brak uprawnień</translation>
    </message>
    <message>
        <source>busy</source>
        <translation>zajęte</translation>
    </message>
    <message>
        <source>gone</source>
        <translation>odłączone</translation>
    </message>
    <message>
        <source>impossible report length</source>
        <translation>niemożliwa długość raportu</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>nie można otworzyć</translation>
    </message>
    <message>
        <source>Then unplug the tester and plug it in again.</source>
        <translation>Następnie odłącz tester i podłącz go ponownie.</translation>
    </message>
    <message>
        <source>The udev rule %1 is installed but was not in force when the tester was plugged in. Run:
    %2
%3
If it still fails, log in at the computer itself (the rule lets the local user open the tester).</source>
        <translation>Reguła udev %1 jest zainstalowana, ale nie działała w chwili podłączenia testera. Uruchom:
    %2
%3
Jeśli nadal się nie udaje, zaloguj się bezpośrednio przy komputerze (reguła pozwala lokalnemu użytkownikowi otworzyć tester).</translation>
    </message>
    <message>
        <source>The package installs the rule as %1; in the program&apos;s source tree it is %2 (run the command in the folder that holds it).</source>
        <translation>Pakiet instaluje regułę jako %1; w źródłach programu jest to %2 (uruchom polecenie w folderze, który ją zawiera).</translation>
    </message>
    <message>
        <source>The rule is %1.</source>
        <translation>Reguła to %1.</translation>
    </message>
    <message>
        <source>Linux lets only the administrator open the tester until the udev rule that comes with the program is installed. %1 Run:
    %2
%3</source>
        <translation>Linux pozwala otworzyć tester tylko administratorowi, dopóki nie zostanie zainstalowana reguła udev dołączona do programu. %1 Uruchom:
    %2
%3</translation>
    </message>
    <message>
        <source>Another program holds the tester: close it (the updater VexaFlash, or a second copy of this program).
%1</source>
        <translation>Inny program używa testera: zamknij go (aktualizator VexaFlash lub drugą kopię tego programu).
%1</translation>
    </message>
    <message>
        <source>The tester left while it was being opened. Plug it in again.</source>
        <translation>Tester odłączył się podczas otwierania. Podłącz go ponownie.</translation>
    </message>
    <message>
        <source>The device says its reports are longer than a USB HID report can be: it is not a working 2751K tester and is not used.</source>
        <translation>Urządzenie zgłasza raporty dłuższe, niż może mieć raport USB HID: nie jest to sprawny tester 2751K i nie zostanie użyte.</translation>
    </message>
    <message>
        <source>Unplug the tester and plug it in again. If it happens again, try another USB port or cable.</source>
        <translation>Odłącz tester i podłącz go ponownie. Jeśli sytuacja się powtórzy, użyj innego portu lub kabla USB.</translation>
    </message>
    <message>
        <source>%1 was found but cannot be opened: %2.</source>
        <translation>Znaleziono: %1, ale nie można go otworzyć: %2.</translation>
    </message>
</context>
<context>
    <name>Diagnosis</name>
    <message>
        <source>reference: test %1 of %2</source>
        <translation>wzorzec: pomiar %1 z %2</translation>
    </message>
    <message>
        <source>no verdict</source>
        <translation>brak oceny</translation>
    </message>
    <message>
        <source>good</source>
        <translation>dobry</translation>
    </message>
    <message>
        <source>check</source>
        <translation>do sprawdzenia</translation>
    </message>
    <message>
        <source>fault</source>
        <translation>usterka</translation>
    </message>
    <message>
        <source>lowest cylinder at least %1 %2</source>
        <translation>najniższy cylinder co najmniej %1 %2</translation>
    </message>
    <message>
        <source>lowest cylinder at least %1 % of the highest</source>
        <translation>najniższy cylinder co najmniej %1 % najwyższego</translation>
    </message>
    <message>
        <source>cylinders at most %1 %2 apart</source>
        <translation>różnica między cylindrami najwyżej %1 %2</translation>
    </message>
    <message>
        <source>peak at least %1 %2</source>
        <translation>szczyt co najmniej %1 %2</translation>
    </message>
    <message>
        <source>peak at most %1 %2</source>
        <translation>szczyt najwyżej %1 %2</translation>
    </message>
    <message>
        <source>stable level at least %1 %2</source>
        <translation>poziom stabilny co najmniej %1 %2</translation>
    </message>
    <message>
        <source>stable level at most %1 %2</source>
        <translation>poziom stabilny najwyżej %1 %2</translation>
    </message>
    <message>
        <source>peak within ±%1 % of the reference&apos;s %2</source>
        <translation>szczyt w granicach ±%1 % wartości wzorca %2</translation>
    </message>
    <message>
        <source>stable level within ±%1 % of the reference&apos;s %2</source>
        <translation>poziom stabilny w granicach ±%1 % wartości wzorca %2</translation>
    </message>
    <message>
        <source>check: %1</source>
        <translation>do sprawdzenia: %1</translation>
    </message>
    <message>
        <source>fault: %1</source>
        <translation>usterka: %1</translation>
    </message>
    <message>
        <source>%1 away</source>
        <translation>odchylenie %1</translation>
    </message>
    <message>
        <source>cylinder %1</source>
        <translation>cylinder %1</translation>
    </message>
    <message>
        <source>cylinders %1</source>
        <translation>cylindry %1</translation>
    </message>
    <message>
        <source>%1: %2; measured %3; limit from %4</source>
        <translation>%1: %2; zmierzono %3; granica wg %4</translation>
    </message>
    <message>
        <source>Cylinder %1: try a wet test (a little oil in the cylinder, then measure again): a rise points at the rings, no rise at the valves.</source>
        <translation>Cylinder %1: wykonaj próbę olejową (trochę oleju do cylindra, potem zmierz ponownie): wzrost wskazuje na pierścienie, brak wzrostu na zawory.</translation>
    </message>
    <message>
        <source>Cylinder %1: on a diesel a wet test is not advised (oil can damage the engine and the result is not conclusive); look at the valves, the rings and the injector seal instead.</source>
        <translation>Cylinder %1: w dieslu próba olejowa nie jest zalecana (olej może uszkodzić silnik, a wynik nie jest rozstrzygający); zamiast tego sprawdź zawory, pierścienie i uszczelkę wtryskiwacza.</translation>
    </message>
    <message>
        <source>Cylinders %1 are neighbours and both low: check the head gasket between them.</source>
        <translation>Cylindry %1 sąsiadują ze sobą i oba mają niskie ciśnienie: sprawdź uszczelkę pod głowicą między nimi.</translation>
    </message>
    <message>
        <source>engine limits for %1</source>
        <translation>granice dla silnika %1</translation>
    </message>
    <message>
        <source>default: petrol service-manual minimums run from 6,9 to 10,8 bar</source>
        <translation>domyślnie: minima z instrukcji serwisowych dla benzyny wynoszą od 6,9 do 10,8 bar</translation>
    </message>
    <message>
        <source>default: diesel service-manual limits run from 18 to 24 bar</source>
        <translation>domyślnie: granice z instrukcji serwisowych dla diesla wynoszą od 18 do 24 bar</translation>
    </message>
    <message>
        <source>default: manuals ask 70 to 75 % of the highest; check at CompressionWarnPercent (%1 %)</source>
        <translation>domyślnie: instrukcje wymagają 70–75 % najwyższego; do sprawdzenia przy CompressionWarnPercent (%1 %)</translation>
    </message>
    <message>
        <source>default: manuals allow 1 to 3 bar between cylinders; within 10 % is good practice</source>
        <translation>domyślnie: instrukcje dopuszczają 1–3 bar różnicy między cylindrami; do 10 % to dobra praktyka</translation>
    </message>
    <message>
        <source>default: diesel manuals allow 2 to 3 bar between cylinders</source>
        <translation>domyślnie: instrukcje dla diesla dopuszczają 2–3 bar różnicy między cylindrami</translation>
    </message>
</context>
<context>
    <name>DiagnosisPanel</name>
    <message>
        <source>Verdict: %1</source>
        <translation>Ocena: %1</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Wskazówka: %1</translation>
    </message>
    <message numerus="yes">
        <source>Every rule met (%n rule(s) applied).</source>
        <translation>
            <numerusform>Wszystkie reguły spełnione (zastosowano %n regułę).</numerusform>
            <numerusform>Wszystkie reguły spełnione (zastosowano %n reguły).</numerusform>
            <numerusform>Wszystkie reguły spełnione (zastosowano %n reguł).</numerusform>
        </translation>
    </message>
    <message>
        <source>Cyl # %1</source>
        <translation>Cyl. nr %1</translation>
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
        <translation>nie zmierzono</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Rozrzut</translation>
    </message>
    <message>
        <source>No cylinder was measured.</source>
        <translation>Nie zmierzono żadnego cylindra.</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Szczyt</translation>
    </message>
    <message>
        <source>#%1</source>
        <translation>#%1</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Stable level</source>
        <translation>Poziom stabilny</translation>
    </message>
    <message>
        <source>Stable for</source>
        <translation>Stabilny przez</translation>
    </message>
    <message numerus="yes">
        <source>%n sample(s)</source>
        <translation>
            <numerusform>%n próbka</numerusform>
            <numerusform>%n próbki</numerusform>
            <numerusform>%n próbek</numerusform>
        </translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Próbki</translation>
    </message>
    <message>
        <source>No rule applies: a curve is judged by the limits or the reference curve of the vehicle&apos;s engine code (see the history).</source>
        <translation>Żadna reguła nie ma zastosowania: krzywą ocenia się według granic lub krzywej wzorcowej kodu silnika pojazdu (zob. historię).</translation>
    </message>
</context>
<context>
    <name>EngineLimitsDialog</name>
    <message>
        <source>not set</source>
        <translation>nie ustawiono</translation>
    </message>
    <message>
        <source>Engine limits</source>
        <translation>Limity silnika</translation>
    </message>
    <message>
        <source>Compression (bar)</source>
        <translation>Sprężanie (bar)</translation>
    </message>
    <message>
        <source>Lowest cylinder</source>
        <translation>Najniższy cylinder</translation>
    </message>
    <message>
        <source>Highest minus lowest</source>
        <translation>Najwyższy minus najniższy</translation>
    </message>
    <message>
        <source>Lowest &amp;cylinder at least</source>
        <translation>Najniższy &amp;cylinder co najmniej</translation>
    </message>
    <message>
        <source>Highest minus lowest at &amp;most</source>
        <translation>Najwyższy minus najniższy &amp;maksymalnie</translation>
    </message>
    <message>
        <source>Curves (in the test&apos;s unit)</source>
        <translation>Krzywe (w jednostce testu)</translation>
    </message>
    <message>
        <source>Peak at least</source>
        <translation>Szczyt co najmniej</translation>
    </message>
    <message>
        <source>Peak at most</source>
        <translation>Szczyt co najwyżej</translation>
    </message>
    <message>
        <source>Stable level at least</source>
        <translation>Poziom stabilny co najmniej</translation>
    </message>
    <message>
        <source>Stable level at most</source>
        <translation>Poziom stabilny co najwyżej</translation>
    </message>
    <message>
        <source>Empty fields keep the default rules. A test keeps the verdict it was given; new limits judge the readings to come.</source>
        <translation>Puste pola zachowują reguły domyślne. Test zachowuje otrzymaną ocenę; nowe limity oceniają kolejne pomiary.</translation>
    </message>
    <message>
        <source>&amp;Engine code</source>
        <translation>&amp;Kod silnika</translation>
    </message>
    <message>
        <source>Give the engine code these limits are for.</source>
        <translation>Podaj kod silnika, którego dotyczą te limity.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a limit (a number from 0 to 9999, or empty).</source>
        <translation>%1: „%2” nie jest limitem (liczba od 0 do 9999 lub puste pole).</translation>
    </message>
    <message>
        <source>The limits were not kept: %1</source>
        <translation>Limity nie zostały zapisane: %1</translation>
    </message>
    <message>
        <source>Reading the limits ...</source>
        <translation>Odczytywanie limitów ...</translation>
    </message>
    <message>
        <source>The limits could not be read: %1</source>
        <translation>Nie udało się odczytać limitów: %1</translation>
    </message>
    <message>
        <source>Saving the limits ...</source>
        <translation>Zapisywanie limitów ...</translation>
    </message>
</context>
<context>
    <name>FlashSequence</name>
    <message>
        <source>the tester did not answer in time</source>
        <translation>tester nie odpowiedział na czas</translation>
    </message>
    <message>
        <source>the connection to the tester was lost during the update</source>
        <translation>połączenie z testerem zostało utracone podczas aktualizacji</translation>
    </message>
</context>
<context>
    <name>HistoryForm</name>
    <message>
        <source>no vehicle</source>
        <translation>brak pojazdu</translation>
    </message>
    <message>
        <source>Compare tests</source>
        <translation>Porównaj pomiary</translation>
    </message>
    <message>
        <source>Select two or more tests of one sort: compression tests, or curves of one kind.</source>
        <translation>Zaznacz co najmniej dwa pomiary jednego rodzaju: pomiary sprężania lub krzywe tego samego typu.</translation>
    </message>
    <message>
        <source>Compression (bar)</source>
        <translation>Sprężanie (bar)</translation>
    </message>
    <message>
        <source>Pressure curves (%1)</source>
        <translation>Krzywe ciśnienia (%1)</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Próbka</translation>
    </message>
    <message>
        <source>Test history</source>
        <translation>Historia pomiarów</translation>
    </message>
    <message>
        <source>Search plate, customer, notes</source>
        <translation>Szukaj: nr rejestracyjny, klient, uwagi</translation>
    </message>
    <message>
        <source>All tests</source>
        <translation>Wszystkie pomiary</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>The history cannot be shown: %1</source>
        <translation>Nie można wyświetlić historii: %1</translation>
    </message>
    <message>
        <source>Shown read-only: %1</source>
        <translation>Tylko do odczytu: %1</translation>
    </message>
    <message>
        <source>Shared history on %1</source>
        <translation>Wspólna historia na %1</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>Nie można odczytać historii: %1</translation>
    </message>
    <message>
        <source>This test cannot be read: %1</source>
        <translation>Nie można odczytać tego pomiaru: %1</translation>
    </message>
    <message>
        <source>it is gone.</source>
        <translation>już nie istnieje.</translation>
    </message>
    <message>
        <source>%1, %2 (tester firmware %3, program %4)</source>
        <translation>%1, %2 (oprogramowanie testera %3, program %4)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Compression analysis&lt;/b&gt; (each cylinder against the highest; below %1 % is flagged)</source>
        <translation>&lt;b&gt;Analiza sprężania&lt;/b&gt; (każdy cylinder względem najwyższego; poniżej %1 % oznaczony)</translation>
    </message>
    <message>
        <source>Cyl # %1</source>
        <translation>Cyl. # %1</translation>
    </message>
    <message>
        <source>low</source>
        <translation>niskie</translation>
    </message>
    <message>
        <source>The vehicle details could not be saved: %1</source>
        <translation>Nie udało się zapisać danych pojazdu: %1</translation>
    </message>
    <message>
        <source>The report could not be opened.<byte value="xd"/>
</source>
        <translation>Nie udało się otworzyć raportu.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The report could not be saved.<byte value="xd"/>
</source>
        <translation>Nie udało się zapisać raportu.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Save the report as PDF</source>
        <translation>Zapisz raport jako PDF</translation>
    </message>
    <message>
        <source>The tests could not be exported to %1.</source>
        <translation>Nie udało się wyeksportować pomiarów do %1.</translation>
    </message>
    <message>
        <source>Export the selected tests</source>
        <translation>Eksportuj zaznaczone pomiary</translation>
    </message>
    <message>
        <source>The chart could not be saved as %1.</source>
        <translation>Nie udało się zapisać wykresu jako %1.</translation>
    </message>
    <message>
        <source>Save the chart as PNG</source>
        <translation>Zapisz wykres jako PNG</translation>
    </message>
    <message>
        <source>Save the chart as SVG</source>
        <translation>Zapisz wykres jako SVG</translation>
    </message>
    <message>
        <source>Delete this test and its vehicle details for good?</source>
        <translation>Trwale usunąć ten pomiar i dane pojazdu?</translation>
    </message>
    <message>
        <source>Delete these %1 tests and their vehicle details for good?</source>
        <translation>Trwale usunąć te pomiary (%1) i dane pojazdów?</translation>
    </message>
    <message>
        <source>The tests could not be deleted: %1</source>
        <translation>Nie udało się usunąć pomiarów: %1</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;Od</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;Do</translation>
    </message>
    <message>
        <source>Save &amp;details</source>
        <translation>Zapisz d&amp;ane</translation>
    </message>
    <message>
        <source>Registration &amp;plate</source>
        <translation>Nr &amp;rejestracyjny</translation>
    </message>
    <message>
        <source>&amp;VIN</source>
        <translation>&amp;VIN</translation>
    </message>
    <message>
        <source>&amp;Make and model</source>
        <translation>&amp;Marka i model</translation>
    </message>
    <message>
        <source>M&amp;ileage</source>
        <translation>&amp;Przebieg</translation>
    </message>
    <message>
        <source>C&amp;ustomer</source>
        <translation>&amp;Klient</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Uwagi</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>Rapor&amp;t</translation>
    </message>
    <message>
        <source>&amp;Save PDF</source>
        <translation>Zapisz PD&amp;F</translation>
    </message>
    <message>
        <source>E&amp;xport CSV</source>
        <translation>&amp;Eksportuj CSV</translation>
    </message>
    <message>
        <source>Save PN&amp;G</source>
        <translation>Zapisz PN&amp;G</translation>
    </message>
    <message>
        <source>S&amp;ave SVG</source>
        <translation>&amp;Zapisz SVG</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>Poró&amp;wnaj</translation>
    </message>
    <message>
        <source>D&amp;elete</source>
        <translation>U&amp;suń</translation>
    </message>
    <message>
        <source>The engine code selects the engine&apos;s limits and reference curves.</source>
        <translation>Kod silnika wybiera granice i krzywe wzorcowe silnika.</translation>
    </message>
    <message>
        <source>Engine c&amp;ode</source>
        <translation>Kod sil&amp;nika</translation>
    </message>
    <message>
        <source>Mark as reference</source>
        <translation>Oznacz jako wzorzec</translation>
    </message>
    <message>
        <source>Opening the shared history on %1 ...</source>
        <translation>Otwieranie wspólnej historii na %1 ...</translation>
    </message>
    <message>
        <source>This curve is the reference for engine %1.</source>
        <translation>Ta krzywa jest wzorcem dla silnika %1.</translation>
    </message>
    <message>
        <source>Grey: the reference for engine %1 (test of %2).</source>
        <translation>Na szaro: wzorzec dla silnika %1 (pomiar z %2).</translation>
    </message>
    <message>
        <source>Judged now: kept without a verdict.</source>
        <translation>Oceniono teraz: zapisano bez oceny.</translation>
    </message>
    <message>
        <source>Unmark reference</source>
        <translation>Usuń oznaczenie wzorca</translation>
    </message>
    <message>
        <source>Only a curve can be a reference.</source>
        <translation>Wzorcem może być tylko krzywa.</translation>
    </message>
    <message>
        <source>Enter the vehicle&apos;s engine code first: a reference is kept per engine code.</source>
        <translation>Najpierw wpisz kod silnika pojazdu: wzorzec jest zapisywany dla każdego kodu silnika.</translation>
    </message>
    <message>
        <source>A new curve of this kind for engine %1 is drawn over this one in grey.</source>
        <translation>Nowa krzywa tego rodzaju dla silnika %1 jest rysowana na szaro na tej krzywej.</translation>
    </message>
    <message>
        <source>The reference could not be changed: %1</source>
        <translation>Nie można zmienić wzorca: %1</translation>
    </message>
    <message>
        <source>&amp;Limits...</source>
        <translation>&amp;Limity...</translation>
    </message>
    <message>
        <source>The workshop&apos;s own limits for this engine code</source>
        <translation>Własne limity warsztatu dla tego kodu silnika</translation>
    </message>
    <message>
        <source>the history cannot be written now.</source>
        <translation>teraz nie można zapisywać w historii.</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ustawienia...</translation>
    </message>
    <message>
        <source>Vehicle &amp;history</source>
        <translation>&amp;Historia pojazdu</translation>
    </message>
    <message>
        <source>Reference: %1</source>
        <translation>Wzorzec: %1</translation>
    </message>
    <message>
        <source>Reading the history ...</source>
        <translation>Odczytywanie historii ...</translation>
    </message>
    <message>
        <source>Reading the test ...</source>
        <translation>Odczytywanie pomiaru ...</translation>
    </message>
    <message>
        <source>Deleting ...</source>
        <translation>Usuwanie ...</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>Date and time</source>
        <translation>Data i godzina</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Pojazd</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Klient</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Podsumowanie</translation>
    </message>
</context>
<context>
    <name>KeptTest</name>
    <message>
        <source>lowest %1 bar (cyl %2), highest %3 bar (cyl %4)</source>
        <translation>najniższe %1 bar (cyl. %2), najwyższe %3 bar (cyl. %4)</translation>
    </message>
    <message>
        <source>no samples</source>
        <translation>brak próbek</translation>
    </message>
    <message>
        <source>peak %1 %2, %3 samples</source>
        <translation>szczyt %1 %2, próbek: %3</translation>
    </message>
</context>
<context>
    <name>ReportSettings</name>
    <message>
        <source>Output Options</source>
        <translation>Opcje wyjścia</translation>
    </message>
    <message>
        <source>Report Status</source>
        <translation>Stan raportu</translation>
    </message>
    <message>
        <source>Report Preview</source>
        <translation>Podgląd raportu</translation>
    </message>
    <message>
        <source>Generating page %p</source>
        <translation>Generowanie strony %p</translation>
    </message>
    <message>
        <source>Printing page %p</source>
        <translation>Drukowanie strony %p</translation>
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
        <translation>Nie udało się zapisać raportu.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The report could not be generated:<byte value="xd"/>
</source>
        <translation>Nie udało się utworzyć raportu:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation>Nie udało się zapisać „%1”: %2</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not be started.</source>
        <translation>Nie udało się uruchomić drukarki „%1”.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the report.</source>
        <translation>Drukarka „%1” nie przyjęła raportu.</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>Nie zainstalowano żadnej drukarki.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not available.</source>
        <translation>Drukarka „%1” jest niedostępna.</translation>
    </message>
</context>
<context>
    <name>ReportTemplate</name>
    <message>
        <source>COMPRESSION TEST</source>
        <translation>POMIAR SPRĘŻANIA</translation>
    </message>
    <message>
        <source>HIGH PRESSURE COMMON RAIL</source>
        <translation>WYSOKIE CIŚNIENIE COMMON RAIL</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The update server &quot;%1&quot; is not an address: give a host name or IP address, with &quot;:port&quot; if it is not 21 (an IPv6 address in brackets).</source>
        <translation>Serwer aktualizacji „%1” nie jest adresem: podaj nazwę hosta lub adres IP, z „:port”, jeśli nie jest to 21 (adres IPv6 w nawiasach kwadratowych).</translation>
    </message>
    <message>
        <source>The public key is not a minisign public key (the base64 line of its .pub file).</source>
        <translation>Klucz publiczny nie jest kluczem publicznym minisign (wiersz base64 z jego pliku .pub).</translation>
    </message>
    <message>
        <source>The CA file &quot;%1&quot; does not exist.</source>
        <translation>Plik CA „%1” nie istnieje.</translation>
    </message>
    <message>
        <source>The user name and the password must be one line each.</source>
        <translation>Nazwa użytkownika i hasło muszą mieścić się w jednym wierszu.</translation>
    </message>
    <message>
        <source>The history database &quot;%1&quot; is not a PostgreSQL address: postgresql://user@host:port/database.</source>
        <translation>Baza danych historii „%1” nie jest adresem PostgreSQL: postgresql://użytkownik@host:port/baza.</translation>
    </message>
    <message>
        <source>The history database &quot;%1&quot; is a folder: give a file.</source>
        <translation>Baza danych historii „%1” jest folderem: podaj plik.</translation>
    </message>
    <message>
        <source>The compression warning must be between 0 and 100 %.</source>
        <translation>Ostrzeżenie o kompresji musi wynosić od 0 do 100 %.</translation>
    </message>
    <message>
        <source>The report layout must be &quot;standard&quot; or &quot;workshop&quot;.</source>
        <translation>Układ raportu musi mieć wartość „standard” lub „workshop”.</translation>
    </message>
    <message>
        <source>The theme must be &quot;system&quot;, &quot;light&quot; or &quot;dark&quot;.</source>
        <translation>Motyw musi mieć wartość „system”, „light” lub „dark”.</translation>
    </message>
    <message>
        <source>The logo must be a PNG or SVG file.</source>
        <translation>Logo musi być plikiem PNG lub SVG.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; does not exist.</source>
        <translation>Logo „%1” nie istnieje.</translation>
    </message>
    <message>
        <source>The workshop&apos;s name, phone and technician must be one line each.</source>
        <translation>Nazwa, telefon i technik warsztatu muszą mieścić się w jednym wierszu.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; is larger than 8 MB.</source>
        <translation>Logo „%1” jest większe niż 8 MB.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; cannot be read: %2</source>
        <translation>Nie można odczytać logo „%1”: %2</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made.</source>
        <translation>Nie można utworzyć folderu „%1”.</translation>
    </message>
    <message>
        <source>The logo cannot be copied to &quot;%1&quot;: %2</source>
        <translation>Nie można skopiować logo do „%1”: %2</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Workshop (on the workshop report)</source>
        <translation>Warsztat (w raporcie warsztatu)</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nazwa:</translation>
    </message>
    <message>
        <source>A&amp;ddress:</source>
        <translation>&amp;Adres:</translation>
    </message>
    <message>
        <source>&amp;Phone:</source>
        <translation>Telef&amp;on:</translation>
    </message>
    <message>
        <source>PNG or SVG file</source>
        <translation>Plik PNG lub SVG</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Wybierz...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>L&amp;ogo:</source>
        <translation>&amp;Logo:</translation>
    </message>
    <message>
        <source>&amp;Technician:</source>
        <translation>T&amp;echnik:</translation>
    </message>
    <message>
        <source>Reports and verdicts</source>
        <translation>Raporty i oceny</translation>
    </message>
    <message>
        <source>Standard report</source>
        <translation>Raport standardowy</translation>
    </message>
    <message>
        <source>Workshop report</source>
        <translation>Raport warsztatu</translation>
    </message>
    <message>
        <source>Report la&amp;yout:</source>
        <translation>&amp;Układ raportu:</translation>
    </message>
    <message>
        <source> % of the highest</source>
        <translation> % najwyższego</translation>
    </message>
    <message>
        <source>Compression warnin&amp;g below:</source>
        <translation>Ost&amp;rzeżenie o kompresji poniżej:</translation>
    </message>
    <message>
        <source>Update server</source>
        <translation>Serwer aktualizacji</translation>
    </message>
    <message>
        <source>host or host:port; empty: no update check</source>
        <translation>host lub host:port; puste: bez sprawdzania aktualizacji</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Serwer:</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Folder:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>U&amp;żytkownik:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>&amp;Hasło:</translation>
    </message>
    <message>
        <source>Use T&amp;LS (certificate checked)</source>
        <translation>Użyj &amp;TLS (sprawdzany certyfikat)</translation>
    </message>
    <message>
        <source>empty: the system&apos;s certificates</source>
        <translation>puste: certyfikaty systemu</translation>
    </message>
    <message>
        <source>&amp;CA file:</source>
        <translation>Plik &amp;CA:</translation>
    </message>
    <message>
        <source>the base64 line of the minisign .pub file</source>
        <translation>wiersz base64 z pliku .pub minisign</translation>
    </message>
    <message>
        <source>Public &amp;key:</source>
        <translation>&amp;Klucz publiczny:</translation>
    </message>
    <message>
        <source>History and program</source>
        <translation>Historia i program</translation>
    </message>
    <message>
        <source>empty: the history file in the user&apos;s data folder; or postgresql://user@host/database</source>
        <translation>puste: plik historii w folderze danych użytkownika; lub postgresql://użytkownik@host/baza</translation>
    </message>
    <message>
        <source>&amp;History database:</source>
        <translation>Baza &amp;danych historii:</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Język pulpitu</translation>
    </message>
    <message>
        <source>L&amp;anguage:</source>
        <translation>&amp;Język:</translation>
    </message>
    <message>
        <source>The desktop&apos;s</source>
        <translation>Taki jak pulpit</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Jasny</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Ciemny</translation>
    </message>
    <message>
        <source>Th&amp;eme:</source>
        <translation>&amp;Motyw:</translation>
    </message>
    <message>
        <source>Language, theme, update server and history database take effect at the next start.</source>
        <translation>Język, motyw, serwer aktualizacji i baza danych historii zostaną zastosowane przy następnym uruchomieniu.</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;.</source>
        <translation>Nie można zapisać ustawień w „%1”.</translation>
    </message>
    <message>
        <source>Choose the workshop&apos;s logo</source>
        <translation>Wybierz logo warsztatu</translation>
    </message>
    <message>
        <source>Pictures (*.png *.svg)</source>
        <translation>Obrazy (*.png *.svg)</translation>
    </message>
    <message>
        <source>Choose the CA certificates</source>
        <translation>Wybierz certyfikaty CA</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt);;All files (*)</source>
        <translation>Certyfikaty (*.pem *.crt);;Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Vexa 2751K pressure tester</source>
        <translation>Tester ciśnienia Vexa 2751K</translation>
    </message>
    <message>
        <source>Select function</source>
        <translation>Wybierz funkcję</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Zapisz do PDF</translation>
    </message>
    <message>
        <source>Read EEPROM</source>
        <translation>Odczytaj EEPROM</translation>
    </message>
    <message>
        <source>Progress...[%d%%]</source>
        <translation>Postęp...[%d%%]</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>2751K connected</source>
        <translation>2751K podłączony</translation>
    </message>
    <message>
        <source>Waiting for device ....</source>
        <translation>Oczekiwanie na urządzenie ....</translation>
    </message>
    <message>
        <source>2751K in bootloader mode (left to the updater)</source>
        <translation>2751K w trybie bootloadera (pozostawiony aktualizatorowi)</translation>
    </message>
    <message>
        <source>2751K found but cannot be opened</source>
        <translation>Znaleziono 2751K, ale nie można go otworzyć</translation>
    </message>
    <message>
        <source>The 2751K tester</source>
        <translation>Tester 2751K</translation>
    </message>
    <message>
        <source>The tester sent a reply that could not be read.<byte value="xd"/>
Please try again.</source>
        <translation>Tester wysłał odpowiedź, której nie można odczytać.<byte value="xd"/>
Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>No data has been received!<byte value="xd"/>
Select USB&gt;PC function in 2751K</source>
        <translation>Nie odebrano danych!<byte value="xd"/>
Wybierz funkcję USB&gt;PC w 2751K</translation>
    </message>
    <message>
        <source>Kept tests (Ctrl+H)</source>
        <translation>Zapisane pomiary (Ctrl+H)</translation>
    </message>
    <message>
        <source>This reading could not be kept in the test history: %1<byte value="xd"/>
It can still be reported and printed as usual.</source>
        <translation>Nie udało się zapisać tego odczytu w historii: %1<byte value="xd"/>
Nadal można utworzyć z niego raport i wydrukować go jak zwykle.</translation>
    </message>
    <message>
        <source>Option not available, 2751K firmware must be updated to enable this function.</source>
        <translation>Opcja niedostępna: aby włączyć tę funkcję, zaktualizuj oprogramowanie 2751K.</translation>
    </message>
    <message>
        <source>No data available !</source>
        <translation>Brak danych!</translation>
    </message>
    <message>
        <source>The curve download has stopped: %1.<byte value="xd"/>
Select USB&gt;PC function in 2751K and read the data again.</source>
        <translation>Pobieranie krzywej zostało przerwane: %1.<byte value="xd"/>
Wybierz funkcję USB&gt;PC w 2751K i odczytaj dane ponownie.</translation>
    </message>
    <message>
        <source>The report could not be opened.<byte value="xd"/>
</source>
        <translation>Nie udało się otworzyć raportu.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The report could not be saved.<byte value="xd"/>
</source>
        <translation>Nie udało się zapisać raportu.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>H&amp;ome</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Read data</source>
        <translation>&amp;Odczytaj dane</translation>
    </message>
    <message>
        <source>Re&amp;port</source>
        <translation>&amp;Raport</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historia</translation>
    </message>
    <message>
        <source>Read the selected test from the tester (F5)</source>
        <translation>Odczytaj wybrany pomiar z testera (F5)</translation>
    </message>
    <message>
        <source>Preview, print or save the report (Ctrl+P)</source>
        <translation>Podgląd, wydruk lub zapis raportu (Ctrl+P)</translation>
    </message>
    <message>
        <source>Back to the start view (Alt+Home)</source>
        <translation>Powrót do widoku początkowego (Alt+Home)</translation>
    </message>
    <message>
        <source>Tester connection</source>
        <translation>Połączenie z testerem</translation>
    </message>
    <message>
        <source>Tester state</source>
        <translation>Stan testera</translation>
    </message>
    <message>
        <source>Program version</source>
        <translation>Wersja programu</translation>
    </message>
    <message>
        <source>%1, cylinders in bar: %2</source>
        <translation>%1, cylindry w barach: %2</translation>
    </message>
    <message>
        <source>%1: peak %2 %3, lowest %4 %3, %5 samples</source>
        <translation>%1: szczyt %2 %3, minimum %4 %3, próbek: %5</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Update from folder...</source>
        <translation>Aktualizuj z folderu...</translation>
    </message>
    <message>
        <source>Folder with the update files</source>
        <translation>Folder z plikami aktualizacji</translation>
    </message>
    <message>
        <source>Restore previous version</source>
        <translation>Przywróć poprzednią wersję</translation>
    </message>
    <message>
        <source>From the folder:</source>
        <translation>Z folderu:</translation>
    </message>
    <message>
        <source>The folder holds nothing newer than this program and the tester.</source>
        <translation>Folder nie zawiera niczego nowszego niż ten program i tester.</translation>
    </message>
    <message>
        <source>2751K in bootloader mode: no firmware on this PC to restore it; use Tools &gt; Update from folder... with the update files</source>
        <translation>2751K w trybie bootloadera: brak oprogramowania na tym komputerze do jego przywrócenia; użyj Narzędzia &gt; Aktualizuj z folderu... z plikami aktualizacji</translation>
    </message>
    <message>
        <source>Tester in bootloader mode</source>
        <translation>Tester w trybie bootloadera</translation>
    </message>
    <message>
        <source>The 2751K is in bootloader mode: its firmware was not completely written.

Restore firmware %1, kept on this PC from an earlier update?

(Or choose No and use Tools &gt; Update from folder... with the update files.)</source>
        <translation>2751K jest w trybie bootloadera: jego oprogramowanie nie zostało zapisane w całości.

Przywrócić oprogramowanie %1, zachowane na tym komputerze z wcześniejszej aktualizacji?

(Albo wybierz Nie i użyj Narzędzia &gt; Aktualizuj z folderu... z plikami aktualizacji.)</translation>
    </message>
    <message>
        <source>The updater could not be started; see the log.</source>
        <translation>Nie można uruchomić aktualizatora; zob. dziennik.</translation>
    </message>
    <message>
        <source>Back up history...</source>
        <translation>Kopia zapasowa historii...</translation>
    </message>
    <message>
        <source>Back up history</source>
        <translation>Kopia zapasowa historii</translation>
    </message>
    <message>
        <source>History copies (*.sqlite)</source>
        <translation>Kopie historii (*.sqlite)</translation>
    </message>
    <message>
        <source>Restore history...</source>
        <translation>Przywróć historię...</translation>
    </message>
    <message>
        <source>Restore history</source>
        <translation>Przywróć historię</translation>
    </message>
    <message>
        <source>History copies (*.sqlite);;All files (*)</source>
        <translation>Kopie historii (*.sqlite);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>This history is kept on the PostgreSQL server %1. Back it up and restore it with the server&apos;s own tools (pg_dump and pg_restore).</source>
        <translation>Ta historia jest przechowywana na serwerze PostgreSQL %1. Kopię zapasową i przywracanie wykonuje się narzędziami samego serwera (pg_dump i pg_restore).</translation>
    </message>
    <message>
        <source>The history could not be backed up: %1</source>
        <translation>Nie udało się wykonać kopii zapasowej historii: %1</translation>
    </message>
    <message numerus="yes">
        <source>The history was backed up: %n test(s) in %1.</source>
        <translation>
            <numerusform>Wykonano kopię zapasową historii: %n pomiar w %1.</numerusform>
            <numerusform>Wykonano kopię zapasową historii: %n pomiary w %1.</numerusform>
            <numerusform>Wykonano kopię zapasową historii: %n pomiarów w %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace every test in the history with the tests in %1?<byte value="xd"/>
The copy is checked first; if anything is wrong the history stays as it is.</source>
        <translation>Zastąpić wszystkie pomiary w historii pomiarami z %1?<byte value="xd"/>
Kopia zostanie najpierw sprawdzona; jeśli coś jest nie tak, historia pozostanie bez zmian.</translation>
    </message>
    <message>
        <source>The history was not restored and is as it was: %1</source>
        <translation>Historia nie została przywrócona i pozostała bez zmian: %1</translation>
    </message>
    <message numerus="yes">
        <source>The history was restored: %n test(s).</source>
        <translation>
            <numerusform>Przywrócono historię: %n pomiar.</numerusform>
            <numerusform>Przywrócono historię: %n pomiary.</numerusform>
            <numerusform>Przywrócono historię: %n pomiarów.</numerusform>
        </translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ustawienia...</translation>
    </message>
    <message>
        <source>Checking the copy ...</source>
        <translation>Sprawdzanie kopii ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Cancelling ...</source>
        <translation>Anulowanie ...</translation>
    </message>
    <message numerus="yes">
        <source>Checking the copy: %1 of %n test(s) read.</source>
        <translation>
            <numerusform>Sprawdzanie kopii: odczytano %1 z %n pomiaru.</numerusform>
            <numerusform>Sprawdzanie kopii: odczytano %1 z %n pomiarów.</numerusform>
            <numerusform>Sprawdzanie kopii: odczytano %1 z %n pomiarów.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPrincipal</name>
    <message>
        <source>2751K software updater</source>
        <translation>Aktualizator oprogramowania 2751K</translation>
    </message>
    <message>
        <source>The 2751K tester in bootloader mode</source>
        <translation>Tester 2751K w trybie bootloadera</translation>
    </message>
    <message>
        <source>the firmware file cannot be used (%1)</source>
        <translation>nie można użyć pliku oprogramowania (%1)</translation>
    </message>
    <message>
        <source>Update failed: %1.</source>
        <translation>Aktualizacja nie powiodła się: %1.</translation>
    </message>
</context>
<context>
    <name>TestKind</name>
    <message>
        <source>Petrol Compression</source>
        <translation>Sprężanie benzyna</translation>
    </message>
    <message>
        <source>Diesel Compression</source>
        <translation>Sprężanie diesel</translation>
    </message>
    <message>
        <source>High pressure common rail</source>
        <translation>Wysokie ciśnienie common rail</translation>
    </message>
    <message>
        <source>Common rail high pressure (Bar)</source>
        <translation>Wysokie ciśnienie common rail (Bar)</translation>
    </message>
    <message>
        <source>Turbo pressure</source>
        <translation>Ciśnienie turbo</translation>
    </message>
    <message>
        <source>Turbo pressure (mBar)</source>
        <translation>Ciśnienie turbo (mBar)</translation>
    </message>
    <message>
        <source>TURBO PRESSURE</source>
        <translation>CIŚNIENIE TURBO</translation>
    </message>
    <message>
        <source>FSI Pressure (Bar)</source>
        <translation>Ciśnienie FSI (Bar)</translation>
    </message>
    <message>
        <source>FSI PRESSURE</source>
        <translation>CIŚNIENIE FSI</translation>
    </message>
    <message>
        <source>TDI Pressure (Bar)</source>
        <translation>Ciśnienie TDI (Bar)</translation>
    </message>
    <message>
        <source>TDI PRESSURE</source>
        <translation>CIŚNIENIE TDI</translation>
    </message>
</context>
<context>
    <name>VehicleDialog</name>
    <message>
        <source>Vehicle</source>
        <translation>Pojazd</translation>
    </message>
    <message>
        <source>The engine code selects the engine&apos;s limits and reference curves.</source>
        <translation>Kod silnika wybiera granice i krzywe wzorcowe silnika.</translation>
    </message>
    <message>
        <source>last visit: %1</source>
        <translation>ostatnia wizyta: %1</translation>
    </message>
    <message>
        <source>Phone or e-mail of the customer</source>
        <translation>Telefon lub e-mail klienta</translation>
    </message>
    <message>
        <source>Notes of this visit, kept with its readings</source>
        <translation>Uwagi do tej wizyty, zapisywane z jej pomiarami</translation>
    </message>
    <message>
        <source>Registration &amp;plate</source>
        <translation>Nr &amp;rejestracyjny</translation>
    </message>
    <message>
        <source>&amp;VIN</source>
        <translation>&amp;VIN</translation>
    </message>
    <message>
        <source>&amp;Make and model</source>
        <translation>&amp;Marka i model</translation>
    </message>
    <message>
        <source>&amp;Engine code</source>
        <translation>Kod sil&amp;nika</translation>
    </message>
    <message>
        <source>M&amp;ileage now (km)</source>
        <translation>&amp;Przebieg obecny (km)</translation>
    </message>
    <message>
        <source>C&amp;ustomer</source>
        <translation>&amp;Klient</translation>
    </message>
    <message>
        <source>C&amp;ontact</source>
        <translation>K&amp;ontakt</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Uwagi</translation>
    </message>
</context>
<context>
    <name>VehicleStrip</name>
    <message>
        <source>last visit %1</source>
        <translation>ostatnia wizyta %1</translation>
    </message>
    <message>
        <source>Pl&amp;ate</source>
        <translation>Nr re&amp;j.</translation>
    </message>
    <message>
        <source>no vehicle</source>
        <translation>brak pojazdu</translation>
    </message>
    <message>
        <source>The vehicle being tested: every reading is kept with it</source>
        <translation>Badany pojazd: każdy pomiar jest z nim zapisywany</translation>
    </message>
    <message>
        <source>Registration plate</source>
        <translation>Numer rejestracyjny</translation>
    </message>
    <message>
        <source>Current vehicle</source>
        <translation>Bieżący pojazd</translation>
    </message>
    <message>
        <source>&amp;Vehicle...</source>
        <translation>&amp;Pojazd...</translation>
    </message>
    <message>
        <source>VIN, make and model, engine code, mileage, customer and notes</source>
        <translation>VIN, marka i model, kod silnika, przebieg, klient i uwagi</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowy</translation>
    </message>
    <message>
        <source>Start with the next vehicle: the readings that follow are kept without this one</source>
        <translation>Przejdź do następnego pojazdu: kolejne pomiary są zapisywane bez tego</translation>
    </message>
    <message>
        <source>No vehicle: readings are kept without one</source>
        <translation>Brak pojazdu: pomiary są zapisywane bez pojazdu</translation>
    </message>
    <message>
        <source>Vehicle... for its other details</source>
        <translation>Pojazd... – pozostałe dane</translation>
    </message>
</context>
<context>
    <name>VehicleView</name>
    <message>
        <source>Vehicle</source>
        <translation>Pojazd</translation>
    </message>
    <message>
        <source>The engine code selects the engine&apos;s limits and reference curves.</source>
        <translation>Kod silnika wybiera granice i krzywe wzorcowe silnika.</translation>
    </message>
    <message>
        <source>&amp;Save details</source>
        <translation>Zapisz d&amp;ane</translation>
    </message>
    <message>
        <source>Registration &amp;plate</source>
        <translation>Nr &amp;rejestracyjny</translation>
    </message>
    <message>
        <source>&amp;VIN</source>
        <translation>&amp;VIN</translation>
    </message>
    <message>
        <source>&amp;Make and model</source>
        <translation>&amp;Marka i model</translation>
    </message>
    <message>
        <source>&amp;Engine code</source>
        <translation>Kod sil&amp;nika</translation>
    </message>
    <message>
        <source>C&amp;ustomer</source>
        <translation>&amp;Klient</translation>
    </message>
    <message>
        <source>C&amp;ontact</source>
        <translation>K&amp;ontakt</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Uwagi</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation>Przebieg</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Ocena</translation>
    </message>
    <message>
        <source>&amp;Report of this visit</source>
        <translation>Rapor&amp;t tej wizyty</translation>
    </message>
    <message>
        <source>&amp;Trend of</source>
        <translation>Tren&amp;d dla</translation>
    </message>
    <message>
        <source>Reading the vehicle&apos;s tests ...</source>
        <translation>Odczytywanie testów pojazdu ...</translation>
    </message>
    <message>
        <source>The vehicle cannot be shown: %1</source>
        <translation>Nie można wyświetlić pojazdu: %1</translation>
    </message>
    <message>
        <source>Shown read-only: %1</source>
        <translation>Tylko do odczytu: %1</translation>
    </message>
    <message>
        <source>the history was made by a newer program.</source>
        <translation>historia została utworzona przez nowszy program.</translation>
    </message>
    <message>
        <source>unknown test</source>
        <translation>nieznany pomiar</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>uszkodzony</translation>
    </message>
    <message>
        <source>Vehicle without a plate</source>
        <translation>Pojazd bez numeru rejestracyjnego</translation>
    </message>
    <message>
        <source>Vehicle %1</source>
        <translation>Pojazd %1</translation>
    </message>
    <message>
        <source>%1: each cylinder across visits (%2)</source>
        <translation>%1: każdy cylinder w kolejnych wizytach (%2)</translation>
    </message>
    <message>
        <source>%1: peak across visits (%2)</source>
        <translation>%1: szczyt w kolejnych wizytach (%2)</translation>
    </message>
    <message>
        <source>Cyl %1</source>
        <translation>Cyl %1</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Szczyt</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Nr rejestracyjny</translation>
    </message>
    <message>
        <source>VIN</source>
        <translation>VIN</translation>
    </message>
    <message>
        <source>Make and model</source>
        <translation>Marka i model</translation>
    </message>
    <message>
        <source>Engine code</source>
        <translation>Kod silnika</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Klient</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Uwagi</translation>
    </message>
    <message>
        <source>Saving ...</source>
        <translation>Zapisywanie ...</translation>
    </message>
    <message>
        <source>Another PC changed this vehicle meanwhile: its details are shown.</source>
        <translation>Inny komputer zmienił w międzyczasie ten pojazd: wyświetlono jego dane.</translation>
    </message>
    <message>
        <source>Vehicle changed meanwhile</source>
        <translation>Pojazd zmieniony w międzyczasie</translation>
    </message>
    <message>
        <source>Another PC has changed this vehicle since it was shown here. Its details are now:

%1

Save your changes over them?</source>
        <translation>Inny komputer zmienił ten pojazd od czasu jego wyświetlenia. Jego dane to teraz:

%1

Zapisać Twoje zmiany w ich miejsce?</translation>
    </message>
    <message>
        <source>The vehicle details could not be saved: %1</source>
        <translation>Nie udało się zapisać danych pojazdu: %1</translation>
    </message>
    <message>
        <source>it is gone.</source>
        <translation>już nie istnieje.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Zapisano.</translation>
    </message>
    <message>
        <source>This test was kept without a vehicle.</source>
        <translation>Ten test zapisano bez pojazdu.</translation>
    </message>
    <message>
        <source>it is no longer in the history.</source>
        <translation>nie ma go już w historii.</translation>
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
        <translation>Wartości</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cylinder</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>bar</translation>
    </message>
    <message>
        <source>% of highest</source>
        <translation>% najwyższego</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>nie zmierzono</translation>
    </message>
    <message>
        <source>Spread: %1 bar</source>
        <translation>Rozrzut: %1 bar</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Szczyt</translation>
    </message>
    <message>
        <source>%1 %2 (sample %3)</source>
        <translation>%1 %2 (próbka %3)</translation>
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
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Próbki</translation>
    </message>
    <message>
        <source>Phone: %1</source>
        <translation>Telefon: %1</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Numer rejestracyjny</translation>
    </message>
    <message>
        <source>VIN</source>
        <translation>VIN</translation>
    </message>
    <message>
        <source>Make and model</source>
        <translation>Marka i model</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Klient</translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation>Przebieg</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data i godzina</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Technik</translation>
    </message>
    <message>
        <source>Verdict: %1</source>
        <translation>Ocena: %1</translation>
    </message>
    <message>
        <source>Every rule applied was met.</source>
        <translation>Wszystkie zastosowane reguły są spełnione.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Uwagi</translation>
    </message>
</context>
<context>
    <name>vexa2751k</name>
    <message>
        <source>%1 belongs to another build</source>
        <translation>%1 należy do innej kompilacji</translation>
    </message>
    <message>
        <source>%1 is neither in %2 nor in %3</source>
        <translation>%1 nie ma ani w %2, ani w %3</translation>
    </message>
    <message>
        <source>read: PDF reports cannot be made: %1</source>
        <translation>read: nie można tworzyć raportów PDF: %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>to standard output</source>
        <translation>na standardowe wyjście</translation>
    </message>
    <message>
        <source>%1: %2 needs a value (try &apos;vexa2751k %1 --help&apos;)</source>
        <translation>%1: %2 wymaga wartości (spróbuj &apos;vexa2751k %1 --help&apos;)</translation>
    </message>
    <message>
        <source>%1: %2 given twice (try &apos;vexa2751k %1 --help&apos;)</source>
        <translation>%1: %2 podano dwa razy (spróbuj &apos;vexa2751k %1 --help&apos;)</translation>
    </message>
    <message>
        <source>%1: unknown option %2 (try &apos;vexa2751k %1 --help&apos;)</source>
        <translation>%1: nieznana opcja %2 (spróbuj &apos;vexa2751k %1 --help&apos;)</translation>
    </message>
    <message>
        <source>devices: unexpected argument &apos;%1&apos; (try &apos;vexa2751k devices --help&apos;)</source>
        <translation>devices: nieoczekiwany argument &apos;%1&apos; (spróbuj &apos;vexa2751k devices --help&apos;)</translation>
    </message>
    <message>
        <source>%1  %2  &quot;%3&quot;  </source>
        <translation>%1  %2  &quot;%3&quot;  </translation>
    </message>
    <message>
        <source>can be opened (ready for &apos;vexa2751k flash FILE&apos;)</source>
        <translation>można otworzyć (gotowy do &apos;vexa2751k flash FILE&apos;)</translation>
    </message>
    <message>
        <source>can be opened</source>
        <translation>można otworzyć</translation>
    </message>
    <message>
        <source>cannot be opened: %1; fix: %2</source>
        <translation>nie można otworzyć: %1; rozwiązanie: %2</translation>
    </message>
    <message>
        <source>no Vexa 2751K found (USB 04d8:f394, %1 devices): plug the tester in and turn it on</source>
        <translation>nie znaleziono Vexa 2751K (USB 04d8:f394, urządzeń: %1): podłącz tester i włącz go</translation>
    </message>
    <message>
        <source>%1 found, none can be opened by this user (see above)</source>
        <translation>znaleziono: %1; ten użytkownik nie może otworzyć żadnego (patrz wyżej)</translation>
    </message>
    <message>
        <source>1 tester</source>
        <translation>1 tester</translation>
    </message>
    <message>
        <source>%1 testers</source>
        <translation>testery: %1</translation>
    </message>
    <message>
        <source>stopping at the tester&apos;s next report ...</source>
        <translation>zatrzymywanie przy następnym raporcie testera ...</translation>
    </message>
    <message>
        <source>interrupted before the tester was found; nothing was written</source>
        <translation>przerwano przed znalezieniem testera; nic nie zapisano</translation>
    </message>
    <message>
        <source>Update failed: %1.%2</source>
        <translation>Aktualizacja nie powiodła się: %1.%2</translation>
    </message>
    <message>
        <source>flash: give one firmware file (try &apos;vexa2751k flash --help&apos;)</source>
        <translation>flash: podaj jeden plik oprogramowania (spróbuj &apos;vexa2751k flash --help&apos;)</translation>
    </message>
    <message>
        <source>flash: --wait takes a number of seconds from 1 to 86400</source>
        <translation>flash: --wait przyjmuje liczbę sekund od 1 do 86400</translation>
    </message>
    <message>
        <source>%1: refused: %2</source>
        <translation>%1: odrzucono: %2</translation>
    </message>
    <message>
        <source>Kept in the test history as test %1.</source>
        <translation>Zapisano w historii jako pomiar %1.</translation>
    </message>
    <message>
        <source>six cylinders in </source>
        <translation>sześć cylindrów w </translation>
    </message>
    <message>
        <source>pressure curve in </source>
        <translation>krzywa ciśnienia w </translation>
    </message>
    <message>
        <source> (firmware %1 or later)</source>
        <translation> (oprogramowanie %1 lub nowsze)</translation>
    </message>
    <message>
        <source>cannot open the log file %1: %2</source>
        <translation>nie można otworzyć pliku dziennika %1: %2</translation>
    </message>
    <message>
        <source>read: which test? </source>
        <translation>read: który pomiar? </translation>
    </message>
    <message>
        <source>read: one test only (try &apos;vexa2751k read --help&apos;)</source>
        <translation>read: tylko jeden pomiar (spróbuj &apos;vexa2751k read --help&apos;)</translation>
    </message>
    <message>
        <source>read: unknown test &apos;%1&apos;: %2</source>
        <translation>read: nieznany pomiar &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>%1 samples, peak %2 %3</source>
        <translation>próbek: %1, szczyt %2 %3</translation>
    </message>
    <message>
        <source>eeprom: unexpected argument &apos;%1&apos; (try &apos;vexa2751k eeprom --help&apos;)</source>
        <translation>eeprom: nieoczekiwany argument &apos;%1&apos; (spróbuj &apos;vexa2751k eeprom --help&apos;)</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos; (try &apos;vexa2751k --help&apos;)</source>
        <translation>nieznane polecenie &apos;%1&apos; (spróbuj &apos;vexa2751k --help&apos;)</translation>
    </message>
    <message>
        <source>the tester at %1 cannot be opened: %2; fix: %3</source>
        <translation>nie można otworzyć testera na %1: %2; rozwiązanie: %3</translation>
    </message>
    <message>
        <source>no tester found: plug the 2751K in, turn it on and select USB&gt;PC</source>
        <translation>nie znaleziono testera: podłącz 2751K, włącz go i wybierz USB&gt;PC</translation>
    </message>
    <message>
        <source>No data has been received! Select USB&gt;PC function in 2751K</source>
        <translation>Nie odebrano danych! Wybierz funkcję USB&gt;PC w 2751K</translation>
    </message>
    <message>
        <source>the tester sent a reply that could not be read: &quot;%1&quot;</source>
        <translation>tester wysłał odpowiedź, której nie można odczytać: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>interrupted before the reading was asked for; nothing was changed on the tester</source>
        <translation>przerwano przed zażądaniem odczytu; w testerze nic nie zmieniono</translation>
    </message>
    <message>
        <source>No data available ! (the tester holds no such curve)</source>
        <translation>Brak danych! (tester nie ma takiej krzywej)</translation>
    </message>
    <message>
        <source>interrupted before the EEPROM dump was asked for; nothing was changed on the tester</source>
        <translation>przerwano przed zażądaniem zrzutu EEPROM; w testerze nic nie zmieniono</translation>
    </message>
    <message>
        <source>reading the EEPROM (addresses 0 to %1) ...</source>
        <translation>odczyt EEPROM (adresy od 0 do %1) ...</translation>
    </message>
    <message>
        <source> during the download (after sample %1 of %2)</source>
        <translation> podczas pobierania (po próbce %1 z %2)</translation>
    </message>
    <message>
        <source> during the EEPROM dump</source>
        <translation> podczas zrzutu EEPROM</translation>
    </message>
    <message>
        <source>the tester was unplugged%1; plug it in again and repeat</source>
        <translation>tester został odłączony%1; podłącz go ponownie i powtórz</translation>
    </message>
    <message>
        <source>flash: --kept takes a firmware version number (try &apos;vexa2751k flash --help&apos;)</source>
        <translation>flash: --kept wymaga numeru wersji oprogramowania (spróbuj &apos;vexa2751k flash --help&apos;)</translation>
    </message>
    <message>
        <source>The history holds no limits for engine %1: the default limits apply.</source>
        <translation>Historia nie zawiera granic dla silnika %1: obowiązują granice domyślne.</translation>
    </message>
    <message>
        <source>the reading could not be kept in the test history (%1): %2 (%3)</source>
        <translation>odczytu nie udało się zapisać w historii pomiarów (%1): %2 (%3)</translation>
    </message>
    <message>
        <source>%1: %2 %</source>
        <translation>%1: %2 %</translation>
    </message>
    <message>
        <source>%1: not measured</source>
        <translation>%1: nie zmierzono</translation>
    </message>
    <message>
        <source>measures: lowest %1 bar (cylinder %2), highest %3 bar (cylinder %4), spread %5 bar</source>
        <translation>pomiary: najniższy %1 bar (cylinder %2), najwyższy %3 bar (cylinder %4), rozrzut %5 bar</translation>
    </message>
    <message>
        <source>share of the highest: %1</source>
        <translation>udział najwyższego: %1</translation>
    </message>
    <message>
        <source>measures: peak %1 %2 at sample %3, lowest %4 %2, mean %5 %2, stable level %6 %2 over %7 samples</source>
        <translation>pomiary: szczyt %1 %2 w próbce %3, minimum %4 %2, średnia %5 %2, poziom stabilny %6 %2 przez %7 próbek</translation>
    </message>
    <message>
        <source>verdict: %1</source>
        <translation>ocena: %1</translation>
    </message>
    <message>
        <source>hint: %1</source>
        <translation>wskazówka: %1</translation>
    </message>
    <message>
        <source>%1: %2 (try &apos;vexa2751k %1 --help&apos;)</source>
        <translation>%1: %2 (spróbuj &apos;vexa2751k %1 --help&apos;)</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 ma więcej niż %2 znaków</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 jest puste</translation>
    </message>
    <message>
        <source>--mileage takes whole kilometres from 0 to %1, not &apos;%2&apos;</source>
        <translation>--mileage przyjmuje pełne kilometry od 0 do %1, a nie &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1: there is no test history here: HistoryDatabase is not set and %2 does not exist</source>
        <translation>%1: brak historii pomiarów: HistoryDatabase nie jest ustawione, a %2 nie istnieje</translation>
    </message>
    <message>
        <source>%1: the test history (%2) cannot be opened: %3 (%4)</source>
        <translation>%1: nie można otworzyć historii pomiarów (%2): %3 (%4)</translation>
    </message>
    <message>
        <source>history: the tests cannot be listed: %1 (%2)</source>
        <translation>history: nie można wypisać pomiarów: %1 (%2)</translation>
    </message>
    <message>
        <source>test %1 is left out: %2</source>
        <translation>pomiar %1 pominięto: %2</translation>
    </message>
    <message>
        <source>history show: there is no test %1 in the history</source>
        <translation>history show: w historii nie ma pomiaru %1</translation>
    </message>
    <message>
        <source>history show: test %1 cannot be read: %2 (%3)</source>
        <translation>history show: nie można odczytać pomiaru %1: %2 (%3)</translation>
    </message>
    <message>
        <source>test %1: %2</source>
        <translation>pomiar %1: %2</translation>
    </message>
    <message>
        <source>taken: %1</source>
        <translation>wykonano: %1</translation>
    </message>
    <message>
        <source>plate: %1</source>
        <translation>nr rejestracyjny: %1</translation>
    </message>
    <message>
        <source>VIN: %1</source>
        <translation>VIN: %1</translation>
    </message>
    <message>
        <source>make and model: %1</source>
        <translation>marka i model: %1</translation>
    </message>
    <message>
        <source>mileage: %1 km</source>
        <translation>przebieg: %1 km</translation>
    </message>
    <message>
        <source>customer: %1</source>
        <translation>klient: %1</translation>
    </message>
    <message>
        <source>engine code: %1</source>
        <translation>kod silnika: %1</translation>
    </message>
    <message>
        <source>firmware: %1</source>
        <translation>oprogramowanie: %1</translation>
    </message>
    <message>
        <source>cylinder %1: %2 bar</source>
        <translation>cylinder %1: %2 bar</translation>
    </message>
    <message>
        <source>notes: %1</source>
        <translation>uwagi: %1</translation>
    </message>
    <message>
        <source>history copy: --to takes a PostgreSQL address, postgresql://USER:PASSWORD@HOST:PORT/DATABASE (try &apos;vexa2751k history --help&apos;)</source>
        <translation>history copy: --to wymaga adresu PostgreSQL, postgresql://UŻYTKOWNIK:HASŁO@HOST:PORT/BAZA (spróbuj &apos;vexa2751k history --help&apos;)</translation>
    </message>
    <message>
        <source>history copy: %1 is the history in use already</source>
        <translation>history copy: %1 to już używana historia</translation>
    </message>
    <message>
        <source>history copy: %1: %2 (%3)</source>
        <translation>history copy: %1: %2 (%3)</translation>
    </message>
    <message>
        <source>%1 cannot be opened for writing</source>
        <translation>nie można otworzyć %1 do zapisu</translation>
    </message>
    <message>
        <source>history copy: %1 already holds %2 tests: nothing was copied (give --merge to add these to them)</source>
        <translation>history copy: %1 zawiera już %2 pomiarów: nic nie skopiowano (dodaj --merge, aby je dołączyć)</translation>
    </message>
    <message>
        <source>the tests of %1 cannot be listed</source>
        <translation>nie można wypisać pomiarów z %1</translation>
    </message>
    <message>
        <source>the engine limits cannot be read</source>
        <translation>nie można odczytać limitów silników</translation>
    </message>
    <message>
        <source>the limits of engine %1 cannot be copied</source>
        <translation>nie można skopiować limitów silnika %1</translation>
    </message>
    <message>
        <source>copying</source>
        <translation>kopiowanie</translation>
    </message>
    <message>
        <source>test %1</source>
        <translation>pomiar %1</translation>
    </message>
    <message>
        <source>test %1 is not copied: %2</source>
        <translation>pomiar %1 nie został skopiowany: %2</translation>
    </message>
    <message>
        <source>test %1 cannot be copied (%2 of %3 are; run the same command with --merge to copy the rest)</source>
        <translation>nie można skopiować pomiaru %1 (skopiowano %2 z %3; uruchom to samo polecenie z --merge, aby skopiować resztę)</translation>
    </message>
    <message>
        <source>the reference curves cannot be read</source>
        <translation>nie można odczytać krzywych wzorcowych</translation>
    </message>
    <message>
        <source>the reference of engine %1 cannot be copied</source>
        <translation>nie można skopiować wzorca silnika %1</translation>
    </message>
    <message>
        <source>history copy: %1 holds %2 tests after the copy, not %3</source>
        <translation>history copy: po kopiowaniu %1 zawiera %2 pomiarów, a nie %3</translation>
    </message>
    <message>
        <source>history copy: test %1 and its copy %2 in %3 differ%4</source>
        <translation>history copy: pomiar %1 i jego kopia %2 w %3 różnią się%4</translation>
    </message>
    <message>
        <source>%1 tests were there already and were not copied again.</source>
        <translation>%1 pomiarów już tam było i nie skopiowano ich ponownie.</translation>
    </message>
    <message>
        <source>To use it on this PC, write this line in the [Vexa_2751K] section of %1:</source>
        <translation>Aby używać jej na tym komputerze, wpisz ten wiersz w sekcji [Vexa_2751K] pliku %1:</translation>
    </message>
    <message>
        <source>(with the password in place of ****)</source>
        <translation>(z hasłem w miejscu ****)</translation>
    </message>
    <message>
        <source>history copy: %1 damaged tests were not copied</source>
        <translation>history copy: nie skopiowano %1 uszkodzonych pomiarów</translation>
    </message>
    <message>
        <source>%1: %2 (try &apos;vexa2751k history --help&apos;)</source>
        <translation>%1: %2 (spróbuj &apos;vexa2751k history --help&apos;)</translation>
    </message>
    <message>
        <source>one output only: --json, --csv or --pdf</source>
        <translation>tylko jedno wyjście: --json, --csv lub --pdf</translation>
    </message>
    <message>
        <source>unexpected argument (the address goes after --to)</source>
        <translation>nieoczekiwany argument (adres podaje się po --to)</translation>
    </message>
    <message>
        <source>--to is needed</source>
        <translation>wymagane jest --to</translation>
    </message>
    <message>
        <source>which test? (its id)</source>
        <translation>który pomiar? (jego numer)</translation>
    </message>
    <message>
        <source>one test only</source>
        <translation>tylko jeden pomiar</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a test id</source>
        <translation>&apos;%1&apos; nie jest numerem pomiaru</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>nieoczekiwany argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--plate is empty</source>
        <translation>--plate jest puste</translation>
    </message>
    <message>
        <source>unknown test &apos;%1&apos;: %2</source>
        <translation>nieznany pomiar &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>--layout goes with --pdf</source>
        <translation>--layout używa się z --pdf</translation>
    </message>
    <message>
        <source>unknown layout &apos;%1&apos;: standard or workshop</source>
        <translation>nieznany układ &apos;%1&apos;: standard lub workshop</translation>
    </message>
    <message>
        <source>no command given: devices, read, eeprom, flash, update or history (try &apos;vexa2751k --help&apos;)</source>
        <translation>nie podano polecenia: devices, read, eeprom, flash, update lub history (spróbuj &apos;vexa2751k --help&apos;)</translation>
    </message>
    <message>
        <source>the vehicles cannot be read</source>
        <translation>nie można odczytać pojazdów</translation>
    </message>
    <message>
        <source>the vehicle %1 cannot be copied</source>
        <translation>nie można skopiować pojazdu %1</translation>
    </message>
    <message>
        <source>history copy: the vehicle %1 and its copy in %2 differ</source>
        <translation>history copy: pojazd %1 i jego kopia w %2 różnią się</translation>
    </message>
    <message>
        <source>Copied %1 vehicles and %2 tests (%3 curves checked byte for byte), the limits of %4 engine codes and %5 reference curves to %6.</source>
        <translation>Skopiowano %1 pojazdów i %2 pomiarów (%3 krzywych sprawdzonych bajt po bajcie), limity %4 kodów silników i %5 krzywych wzorcowych do %6.</translation>
    </message>
</context>
<context>
    <name>vexa2751k help</name>
    <message>
        <source>Lists every Vexa 2751K present (USB 04d8:f394): its mode (normal, or bootloader for a
firmware update), its device node, and whether this user can open it. When it cannot be
opened, the line says why and gives the exact fix (usually the udev rule that ships with
the program).</source>
        <translation>Wyświetla każdy podłączony Vexa 2751K (USB 04d8:f394): jego tryb (normalny lub bootloader do
aktualizacji firmware&apos;u), węzeł urządzenia i to, czy ten użytkownik może go otworzyć. Gdy nie
da się go otworzyć, wiersz podaje przyczynę i dokładną poprawkę (zwykle regułę udev
dostarczaną z programem).</translation>
    </message>
    <message>
        <source>Exit status: 0 when at least one tester can be used, 1 when none is present or none can
be opened, 2 on wrong usage.</source>
        <translation>Kod wyjścia: 0, gdy co najmniej jeden tester jest gotowy do użycia, 1, gdy żadnego nie ma lub
żadnego nie da się otworzyć, 2 przy błędnym wywołaniu.</translation>
    </message>
    <message>
        <source>Writes new firmware (an Intel HEX file such as Vexa2751K.hex) into the tester through its
USB bootloader, as the VexaFlash updater does:</source>
        <translation>Zapisuje nowy firmware (plik Intel HEX, np. Vexa2751K.hex) w testerze przez jego bootloader
USB, tak jak robi to program aktualizujący VexaFlash:</translation>
    </message>
    <message>
        <source>FILE is loaded and checked first; a file VexaFlash would refuse is refused here too,
before anything is erased.</source>
        <translation>FILE jest najpierw wczytywany i sprawdzany; plik, który VexaFlash by odrzucił, jest
odrzucany także tutaj, zanim cokolwiek zostanie skasowane.</translation>
    </message>
    <message>
        <source>Turn the tester off, then hold its power button until it starts in bootloader mode;
the command waits for it (60 seconds unless --wait says otherwise).</source>
        <translation>Wyłącz tester, a następnie przytrzymaj przycisk zasilania, aż uruchomi się w trybie
bootloadera; polecenie na to czeka (60 sekund, chyba że --wait mówi inaczej).</translation>
    </message>
    <message>
        <source>The old program is erased and the new one written, with a progress bar on a
terminal (plain lines otherwise); the tester is reset and &quot;Update finished&quot; ends it.</source>
        <translation>Stary program jest kasowany, a nowy zapisywany, z paskiem postępu w terminalu (w innym
przypadku zwykłe wiersze); tester jest resetowany, a &quot;Update finished&quot; kończy proces.</translation>
    </message>
    <message>
        <source>options:</source>
        <translation>opcje:</translation>
    </message>
    <message>
        <source>how long to wait for the tester in bootloader mode (default 60)</source>
        <translation>jak długo czekać na tester w trybie bootloadera (domyślnie 60)</translation>
    </message>
    <message>
        <source>write firmware kept on this computer by an earlier update (the newest, or
VERSION, an older one on purpose), checked again against the maker&apos;s
signature: restores a tester left in bootloader mode without the server</source>
        <translation>zapisuje firmware zachowany na tym komputerze przez wcześniejszą
aktualizację (najnowszy albo VERSION, celowo starszy), ponownie sprawdzony
podpisem producenta: przywraca bez serwera tester, który pozostał w trybie
bootloadera</translation>
    </message>
    <message>
        <source>the workstation&apos;s settings file, for the maker&apos;s key (default: the user&apos;s)</source>
        <translation>plik ustawień stanowiska, z kluczem producenta (domyślnie: plik
użytkownika)</translation>
    </message>
    <message>
        <source>Ctrl+C stops at the tester&apos;s next report and says what state the tester is left in.
Exit status: 0 updated, 1 file refused, no tester or update failed, 2 wrong usage.</source>
        <translation>Ctrl+C zatrzymuje przy następnym raporcie testera i podaje, w jakim stanie pozostaje tester.
Kod wyjścia: 0 zaktualizowano, 1 plik odrzucony, brak testera lub nieudana aktualizacja,
2 błędne wywołanie.</translation>
    </message>
    <message>
        <source>usage:</source>
        <translation>użycie:</translation>
    </message>
    <message>
        <source>The test history the Vexa_2751K window keeps (the setting HistoryDatabase, or the default
file when it exists).</source>
        <translation>Historia pomiarów prowadzona przez okno Vexa_2751K (ustawienie HistoryDatabase lub plik
domyślny, jeśli istnieje).</translation>
    </message>
    <message>
        <source>history lists the kept tests, newest first, one line each: id, date and time, test,
plate, customer, summary and verdict.</source>
        <translation>history wyświetla zachowane pomiary, od najnowszego, po jednym wierszu: id, data i godzina,
pomiar, numer rejestracyjny, klient, podsumowanie i ocena.</translation>
    </message>
    <message>
        <source>only the tests of this vehicle; case, spaces, dashes and accents do
not matter (&quot;1234bcd&quot; finds &quot;1234 BCD&quot;)</source>
        <translation>tylko pomiary tego pojazdu; wielkość liter, spacje, myślniki i akcenty nie
mają znaczenia (&quot;1234bcd&quot; znajduje &quot;1234 BCD&quot;)</translation>
    </message>
    <message>
        <source>only this test: petrol, diesel, hp, turbo, fsi or tdi</source>
        <translation>tylko ten pomiar: petrol, diesel, hp, turbo, fsi lub tdi</translation>
    </message>
    <message>
        <source>the list as JSON on standard output</source>
        <translation>lista jako JSON na standardowe wyjście</translation>
    </message>
    <message>
        <source>the listed tests with every value as CSV, as the window&apos;s &quot;Export&quot; writes them
(comma separated, point decimals)</source>
        <translation>wymienione pomiary ze wszystkimi wartościami jako CSV, tak jak zapisuje je
&quot;Eksportuj CSV&quot; w oknie (rozdzielane przecinkami, kropka dziesiętna)</translation>
    </message>
    <message>
        <source>history show ID gives one kept test: its details, values, measures and verdict (the one
made when it was kept).</source>
        <translation>history show ID pokazuje jeden zachowany pomiar: jego dane, wartości, miary i ocenę (wydaną
przy zachowaniu).</translation>
    </message>
    <message>
        <source>as JSON on standard output</source>
        <translation>jako JSON na standardowe wyjście</translation>
    </message>
    <message>
        <source>as CSV on standard output</source>
        <translation>jako CSV na standardowe wyjście</translation>
    </message>
    <message>
        <source>the one-page report, as the window&apos;s &quot;Report&quot; prints it</source>
        <translation>jednostronicowy raport, tak jak drukuje go &quot;Raport&quot; w oknie</translation>
    </message>
    <message>
        <source>the report&apos;s layout: standard (the test&apos;s own page) or workshop (the
workshop&apos;s details, the vehicle, the values, the verdict and the chart);
the setting ReportLayout when not given</source>
        <translation>układ raportu: standard (własna strona pomiaru) lub workshop (dane
warsztatu, pojazd, wartości, ocena i wykres); gdy nie podano, ustawienie
ReportLayout</translation>
    </message>
    <message>
        <source>history copy copies every vehicle record and kept test (curves, verdicts, engine limits and
reference curves) into a PostgreSQL history, for a workshop whose PCs share one server.
It refuses a database that already holds tests, unless --merge is given: then the tests
there stay, the ones already copied are not copied again, and their engine limits and
references win. Afterwards the counts and every curve, byte for byte, are checked, and it
says the line to write in the settings file. The password is never shown.</source>
        <translation>history copy kopiuje każdy rekord pojazdu i każdy zachowany pomiar (krzywe, oceny, limity
silnika i krzywe wzorcowe) do historii PostgreSQL, dla warsztatu, którego komputery dzielą
jeden serwer. Odrzuca bazę danych, która zawiera już pomiary, chyba że podano --merge: wtedy
tamtejsze pomiary zostają, już skopiowane nie są kopiowane ponownie, a ich limity silnika
i wzorce mają pierwszeństwo. Następnie sprawdzane są liczby i każda krzywa, bajt po bajcie,
a polecenie podaje wiersz do wpisania w pliku ustawień. Hasło nigdy nie jest wyświetlane.</translation>
    </message>
    <message>
        <source>the PostgreSQL history (as the setting HistoryDatabase takes it)</source>
        <translation>historia PostgreSQL (w postaci, jaką przyjmuje ustawienie HistoryDatabase)</translation>
    </message>
    <message>
        <source>add to a database that already holds tests</source>
        <translation>dodaj do bazy danych, która zawiera już pomiary</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 no history, no such test, a refused target or a failed copy or
output, 2 wrong usage.</source>
        <translation>Kod wyjścia: 0 wykonano, 1 brak historii, brak takiego pomiaru, odrzucony cel albo nieudane
kopiowanie lub zapis wyniku, 2 błędne wywołanie.</translation>
    </message>
    <message>
        <source>Reads the test stored in the tester, exactly as &quot;Read data&quot; in the Vexa_2751K window: the
same requests, firmware check, time-outs and messages. TEST is one of</source>
        <translation>Odczytuje pomiar zapisany w testerze, dokładnie jak &quot;Odczytaj dane&quot; w oknie Vexa_2751K:
te same zapytania, sprawdzenie firmware&apos;u, limity czasu i komunikaty. TEST to jeden z</translation>
    </message>
    <message>
        <source>Select USB&gt;PC on the tester first.</source>
        <translation>Najpierw wybierz USB&gt;PC na testerze.</translation>
    </message>
    <message>
        <source>A compression test prints the cylinder lines as the window logs them; a curve prints its
sample count and peak, with a progress bar on a terminal during the download (plain lines
on standard error otherwise). Its measures and verdict follow on standard error: one line
per finding (the rule, the measured value, the limit and where the limit comes from) and
the hints. The JSON output carries them as &quot;measures&quot; and &quot;verdict&quot;.</source>
        <translation>Pomiar sprężania wypisuje wiersze cylindrów tak, jak okno zapisuje je w dzienniku; krzywa
wypisuje liczbę próbek i wartość szczytową, z paskiem postępu w terminalu podczas pobierania
(w innym przypadku zwykłe wiersze na standardowym wyjściu błędów). Jej miary i ocena następują
na standardowym wyjściu błędów: jeden wiersz na ustalenie (reguła, zmierzona wartość, limit
i skąd pochodzi limit) oraz wskazówki. Wynik JSON zawiera je jako &quot;measures&quot; i &quot;verdict&quot;.</translation>
    </message>
    <message>
        <source>write the values as CSV (cylinder or sample number, value; point decimals)</source>
        <translation>zapisuje wartości jako CSV (numer cylindra lub próbki, wartość; kropka
dziesiętna)</translation>
    </message>
    <message>
        <source>print the result as JSON on standard output instead of text</source>
        <translation>wypisuje wynik jako JSON na standardowe wyjście zamiast tekstu</translation>
    </message>
    <message>
        <source>write the one-page report as the window&apos;s &quot;Report&quot; prints it</source>
        <translation>zapisuje jednostronicowy raport, tak jak drukuje go &quot;Raport&quot; w oknie</translation>
    </message>
    <message>
        <source>judge with the limits and reference the test history holds for this
engine code (the defaults where it holds none); kept with the reading</source>
        <translation>ocenia według limitów i wzorca, które historia ma dla tego kodu silnika
(wartości domyślne, gdy nie ma żadnych); zachowywany razem z odczytem</translation>
    </message>
    <message>
        <source>append every log line (the tester&apos;s replies included) to FILE</source>
        <translation>dopisuje każdy wiersz dziennika (łącznie z odpowiedziami testera) do FILE</translation>
    </message>
    <message>
        <source>keep the reading with this vehicle (its registration plate)</source>
        <translation>zachowuje odczyt z tym pojazdem (jego numerem rejestracyjnym)</translation>
    </message>
    <message>
        <source>the vehicle&apos;s VIN</source>
        <translation>numer VIN pojazdu</translation>
    </message>
    <message>
        <source>the customer&apos;s name</source>
        <translation>nazwisko klienta</translation>
    </message>
    <message>
        <source>the mileage at this test, whole kilometres
(texts up to 200 characters; see &apos;vexa2751k history --help&apos;)</source>
        <translation>przebieg przy tym pomiarze, w pełnych kilometrach (teksty do 200 znaków;
zobacz &apos;vexa2751k history --help&apos;)</translation>
    </message>
    <message>
        <source>Ctrl+C during a curve download stops it at the tester&apos;s next report.
Exit status (about the reading, never the verdict): 0 read, 1 no tester, no reply, no data, refused by the firmware or
interrupted, 2 wrong usage.</source>
        <translation>Ctrl+C podczas pobierania krzywej zatrzymuje je przy następnym raporcie testera.
Kod wyjścia (dotyczy odczytu, nigdy oceny): 0 odczytano, 1 brak testera, brak odpowiedzi,
brak danych, odrzucone przez firmware lub przerwane, 2 błędne wywołanie.</translation>
    </message>
    <message>
        <source>Service dump of the tester&apos;s EEPROM, as &quot;Read EEPROM&quot; in the window: addresses 0 to 2200,
one line each (&quot;17 =   255&quot;), 2,201 lines on standard output or in FILE.</source>
        <translation>Serwisowy zrzut pamięci EEPROM testera, jak &quot;Odczytaj EEPROM&quot; w oknie: adresy od 0 do 2200,
po jednym wierszu (&quot;17 =   255&quot;), 2201 wierszy na standardowe wyjście lub do FILE.</translation>
    </message>
    <message>
        <source>write the lines to FILE instead of standard output</source>
        <translation>zapisuje wiersze do FILE zamiast na standardowe wyjście</translation>
    </message>
    <message>
        <source>Ctrl+C stops the dump at the tester&apos;s next report.
Exit status: 0 dumped, 1 no tester, no reply or interrupted, 2 wrong usage.</source>
        <translation>Ctrl+C zatrzymuje zrzut przy następnym raporcie testera.
Kod wyjścia: 0 zrzucono, 1 brak testera, brak odpowiedzi lub przerwano, 2 błędne wywołanie.</translation>
    </message>
    <message>
        <source>The Vexa 2751K pressure tester from the command line, built on the same code as the
Vexa_2751K window and the VexaFlash updater.</source>
        <translation>Tester ciśnienia Vexa 2751K z wiersza poleceń, zbudowany na tym samym kodzie co okno
Vexa_2751K i program aktualizujący VexaFlash.</translation>
    </message>
    <message>
        <source>commands:</source>
        <translation>polecenia:</translation>
    </message>
    <message>
        <source>list the testers present, their mode and whether they can be opened</source>
        <translation>wyświetla podłączone testery, ich tryb i to, czy da się je otworzyć</translation>
    </message>
    <message>
        <source>read a test from the tester: petrol, diesel, hp, turbo, fsi or tdi</source>
        <translation>odczytuje pomiar z testera: petrol, diesel, hp, turbo, fsi lub tdi</translation>
    </message>
    <message>
        <source>service dump of the tester&apos;s EEPROM (2,201 lines)</source>
        <translation>serwisowy zrzut pamięci EEPROM testera (2201 wierszy)</translation>
    </message>
    <message>
        <source>write new firmware (Intel HEX) through the tester&apos;s bootloader</source>
        <translation>zapisuje nowy firmware (Intel HEX) przez bootloader testera</translation>
    </message>
    <message>
        <source>what is newer on the update server or in a folder; update from a folder</source>
        <translation>co nowszego jest na serwerze aktualizacji lub w folderze;
aktualizacja z folderu</translation>
    </message>
    <message>
        <source>the kept tests, newest first (of one vehicle)</source>
        <translation>zachowane pomiary, od najnowszego (jednego pojazdu)</translation>
    </message>
    <message>
        <source>one kept test: details, values, verdict; as JSON, CSV or PDF</source>
        <translation>jeden zachowany pomiar: dane, wartości, ocena; jako JSON, CSV
lub PDF</translation>
    </message>
    <message>
        <source>copy the history onto a shared PostgreSQL server</source>
        <translation>kopiuje historię na wspólny serwer PostgreSQL</translation>
    </message>
    <message>
        <source>this text; &apos;vexa2751k COMMAND --help&apos; describes one command</source>
        <translation>ten tekst; &apos;vexa2751k COMMAND --help&apos; opisuje jedno polecenie</translation>
    </message>
    <message>
        <source>print the program&apos;s name and version</source>
        <translation>wypisuje nazwę i wersję programu</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 refused input or failed operation, 2 wrong usage.
Errors go to standard error as one line. Ctrl+C stops a download or a flash at the
tester&apos;s next report and says what state the tester is in.
The environment variable VEXA_HID_SOCKET_DIR selects emulated testers (see the README).</source>
        <translation>Kod wyjścia: 0 sukces, 1 odrzucone dane lub nieudana operacja, 2 błędne wywołanie.
Błędy trafiają na standardowe wyjście błędów jako jeden wiersz. Ctrl+C zatrzymuje pobieranie
lub programowanie przy następnym raporcie testera i podaje, w jakim stanie jest tester.
Zmienna środowiskowa VEXA_HID_SOCKET_DIR wybiera emulowane testery (zobacz README).</translation>
    </message>
    <message>
        <source>say what the update server (or, with --from, the folder) offers that is
newer, and change nothing</source>
        <translation>podaje, co nowszego oferuje serwer aktualizacji (lub, z --from, folder), i
niczego nie zmienia</translation>
    </message>
    <message>
        <source>take the update from DIR, a folder (a USB stick, say) holding the files the
server offers: version.ini, Vexa_2751K, VexaFlash, Vexa2751K.hex and their
.minisig signatures. Every file gets the checks of the online update (the
maker&apos;s signature bound to its name and version, its size, newer only).
A newer program is put in place as the window does when it ends; newer
firmware is kept in the user&apos;s data folder for &apos;vexa2751k flash --kept&apos;.</source>
        <translation>bierze aktualizację z DIR, folderu (np. pamięci USB) z plikami, które
oferuje serwer: version.ini, Vexa_2751K, VexaFlash, Vexa2751K.hex i ich
podpisami .minisig. Każdy plik przechodzi kontrole aktualizacji online
(podpis producenta powiązany z nazwą i wersją, rozmiar, tylko nowsze).
Nowszy program jest instalowany tak, jak robi to okno przy zamknięciu;
nowszy firmware jest przechowywany w folderze danych użytkownika dla
&apos;vexa2751k flash --kept&apos;.</translation>
    </message>
    <message>
        <source>put the previous program (Vexa_2751K_old, checked against the signature kept
when it was replaced) back in place; the version left is not fetched again
by the automatic update. An installed package goes back with the package
manager instead, as the message says.</source>
        <translation>przywraca poprzedni program (Vexa_2751K_old, sprawdzony podpisem zachowanym
przy jego zastąpieniu); porzuconej wersji automatyczna aktualizacja nie
pobierze ponownie. Zainstalowany pakiet cofa się menedżerem pakietów, jak
mówi komunikat.</translation>
    </message>
    <message>
        <source>the workstation&apos;s settings file (default: the user&apos;s)</source>
        <translation>plik ustawień stanowiska (domyślnie: plik użytkownika)</translation>
    </message>
    <message>
        <source>append the update&apos;s log lines to FILE</source>
        <translation>dopisuje wiersze dziennika aktualizacji do FILE</translation>
    </message>
    <message>
        <source>What changes (or would change) goes to standard output, one line each; a refused file is an
error line. Exit status: 0 done or nothing newer, 1 a file refused or a change that cannot be
made, 2 wrong usage.</source>
        <translation>To, co się zmienia (lub by się zmieniło), trafia na standardowe wyjście, po jednym wierszu;
odrzucony plik to wiersz błędu. Kod wyjścia: 0 wykonano lub nic nowszego, 1 plik odrzucony
lub zmiana niemożliwa, 2 błędne wywołanie.</translation>
    </message>
</context>
<context>
    <name>vexa::history::HistoryBackup</name>
    <message>
        <source>there is no history file to copy yet.</source>
        <translation>nie ma jeszcze pliku historii do skopiowania.</translation>
    </message>
    <message>
        <source>the copy cannot be written in that folder.</source>
        <translation>nie można zapisać kopii w tym folderze.</translation>
    </message>
    <message>
        <source>the copy could not be written completely.</source>
        <translation>nie udało się zapisać całej kopii.</translation>
    </message>
    <message>
        <source>the file is not a copy of a test history.</source>
        <translation>plik nie jest kopią historii pomiarów.</translation>
    </message>
    <message>
        <source>the file could not be found.</source>
        <translation>nie znaleziono pliku.</translation>
    </message>
    <message>
        <source>the copy is damaged.</source>
        <translation>kopia jest uszkodzona.</translation>
    </message>
    <message>
        <source>the copy was made by a newer version of this program.</source>
        <translation>kopię utworzyła nowsza wersja tego programu.</translation>
    </message>
    <message>
        <source>test %1 of the copy cannot be read.</source>
        <translation>nie można odczytać pomiaru %1 z kopii.</translation>
    </message>
    <message>
        <source>the history&apos;s folder takes no changes.</source>
        <translation>folder historii nie przyjmuje zmian.</translation>
    </message>
    <message>
        <source>the restored history did not hold every test of the copy.</source>
        <translation>przywrócona historia nie zawiera wszystkich pomiarów z kopii.</translation>
    </message>
    <message>
        <source>the folder of the daily copies cannot be made.</source>
        <translation>nie można utworzyć folderu kopii dziennych.</translation>
    </message>
    <message>
        <source>the check of the copy was cancelled.</source>
        <translation>sprawdzanie kopii zostało anulowane.</translation>
    </message>
</context>
<context>
    <name>vexa::history::HistoryModel</name>
    <message>
        <source>unknown date</source>
        <translation>nieznana data</translation>
    </message>
    <message>
        <source>unknown test</source>
        <translation>nieznany pomiar</translation>
    </message>
</context>
<context>
    <name>vexa::history::HistoryStore</name>
    <message>
        <source>its kind of test is not known</source>
        <translation>jego rodzaj pomiaru jest nieznany</translation>
    </message>
    <message>
        <source>its date is impossible</source>
        <translation>jego data jest niemożliwa</translation>
    </message>
    <message>
        <source>a cylinder&apos;s value is beyond what a tester sends</source>
        <translation>wartość cylindra wykracza poza to, co wysyła tester</translation>
    </message>
    <message>
        <source>its number of samples is impossible</source>
        <translation>jego liczba próbek jest niemożliwa</translation>
    </message>
    <message>
        <source>the test is damaged: %1.</source>
        <translation>pomiar jest uszkodzony: %1.</translation>
    </message>
    <message>
        <source>its peak is beyond what a tester sends</source>
        <translation>jego szczyt wykracza poza to, co wysyła tester</translation>
    </message>
    <message>
        <source>its curve is missing</source>
        <translation>brak jego krzywej</translation>
    </message>
    <message>
        <source>its curve does not match its number of samples</source>
        <translation>jego krzywa nie zgadza się z liczbą próbek</translation>
    </message>
    <message>
        <source>a sample is beyond what a tester sends</source>
        <translation>próbka wykracza poza to, co wysyła tester</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>uszkodzony: %1</translation>
    </message>
    <message>
        <source>the history&apos;s database could not be reached.</source>
        <translation>nie można połączyć się z bazą danych historii.</translation>
    </message>
    <message>
        <source>the history is in use by another program and could not be written in time.</source>
        <translation>historia jest używana przez inny program i nie udało się jej zapisać na czas.</translation>
    </message>
    <message>
        <source>the history can only be read (its file or its server takes no changes).</source>
        <translation>historię można tylko odczytać (jej plik lub serwer nie przyjmuje zmian).</translation>
    </message>
    <message>
        <source>there is no room left for the history.</source>
        <translation>brak miejsca na historię.</translation>
    </message>
    <message>
        <source>the history&apos;s database is damaged.</source>
        <translation>baza danych historii jest uszkodzona.</translation>
    </message>
    <message>
        <source>the history was made by a newer version of this program, so it is only shown, not changed.</source>
        <translation>historię utworzyła nowsza wersja tego programu, więc jest tylko wyświetlana, bez zmian.</translation>
    </message>
    <message>
        <source>the history&apos;s database reported a fault.</source>
        <translation>baza danych historii zgłosiła błąd.</translation>
    </message>
    <message>
        <source>limits need an engine code.</source>
        <translation>granice wymagają kodu silnika.</translation>
    </message>
    <message>
        <source>that test is not in the history.</source>
        <translation>tego pomiaru nie ma w historii.</translation>
    </message>
    <message>
        <source>only a kept curve can be a reference.</source>
        <translation>wzorcem może być tylko zapisana krzywa.</translation>
    </message>
    <message>
        <source>a reference needs the vehicle&apos;s engine code.</source>
        <translation>wzorzec wymaga kodu silnika pojazdu.</translation>
    </message>
    <message>
        <source>a vehicle needs a plate or a VIN.</source>
        <translation>pojazd musi mieć nr rejestracyjny lub VIN.</translation>
    </message>
    <message>
        <source>another vehicle has the plate %1.</source>
        <translation>inny pojazd ma już nr rejestracyjny %1.</translation>
    </message>
    <message>
        <source>that vehicle is not in the history.</source>
        <translation>tego pojazdu nie ma w historii.</translation>
    </message>
    <message>
        <source>the history&apos;s database server could not be verified: its certificate does not match the server&apos;s name or the CA certificate (sslmode and sslrootcert in HistoryDatabase).</source>
        <translation>nie udało się zweryfikować serwera bazy danych historii: jego certyfikat nie pasuje do nazwy serwera lub do certyfikatu urzędu CA (sslmode i sslrootcert w HistoryDatabase).</translation>
    </message>
    <message>
        <source>another vehicle without a plate has the VIN %1.</source>
        <translation>inny pojazd bez numeru rejestracyjnego ma VIN %1.</translation>
    </message>
</context>
<context>
    <name>vexa::measurements</name>
    <message>
        <source>%1: the lowest peak is above the highest.</source>
        <translation>%1: minimalny szczyt jest wyższy niż maksymalny.</translation>
    </message>
    <message>
        <source>%1: the lowest stable level is above the highest.</source>
        <translation>%1: minimalny poziom stabilny jest wyższy niż maksymalny.</translation>
    </message>
</context>
<context>
    <name>vexa::measurements::CurveChart</name>
    <message>
        <source>Drag a frame from top left to bottom right to zoom in.
Double-click, right-click or press Esc to see the whole curve again.</source>
        <translation>Przeciągnij ramkę od lewego górnego do prawego dolnego rogu, aby powiększyć.
Kliknij dwukrotnie, prawym przyciskiem lub naciśnij Esc, aby znów zobaczyć całą krzywą.</translation>
    </message>
    <message>
        <source>Sample %1: %2</source>
        <translation>Próbka %1: %2</translation>
    </message>
    <message>
        <source>Peak %1</source>
        <translation>Szczyt %1</translation>
    </message>
</context>
<context>
    <name>vexa::reports::OutputOptionsDialog</name>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Long side</source>
        <translation>Dłuższa krawędź</translation>
    </message>
    <message>
        <source>Short side</source>
        <translation>Krótsza krawędź</translation>
    </message>
    <message>
        <source>Send report to</source>
        <translation>Wyślij raport do</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drukarka</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Default printer</source>
        <translation>Drukarka domyślna</translation>
    </message>
    <message>
        <source>Preview Setup</source>
        <translation>Ustawienia podglądu</translation>
    </message>
    <message>
        <source>Zoom (%):</source>
        <translation>Powiększenie (%):</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>&amp;Podgląd</translation>
    </message>
    <message>
        <source>P&amp;rinter</source>
        <translation>&amp;Drukarka</translation>
    </message>
    <message>
        <source>Printer &amp;Setup...</source>
        <translation>&amp;Ustawienia drukarki...</translation>
    </message>
    <message>
        <source>&amp;Copies:</source>
        <translation>&amp;Kopie:</translation>
    </message>
    <message>
        <source>C&amp;ollate</source>
        <translation>S&amp;ortuj</translation>
    </message>
    <message>
        <source>&amp;Duplex:</source>
        <translation>Druk d&amp;wustronny:</translation>
    </message>
    <message>
        <source>Preview Se&amp;tup...</source>
        <translation>Ustawienia podg&amp;lądu...</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Raport</translation>
    </message>
    <message>
        <source>Standard report</source>
        <translation>Raport standardowy</translation>
    </message>
    <message>
        <source>Workshop report</source>
        <translation>Raport warsztatu</translation>
    </message>
    <message>
        <source>&amp;Layout:</source>
        <translation>&amp;Szablon:</translation>
    </message>
</context>
<context>
    <name>vexa::reports::ReportPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Zapisz...</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Whole page</source>
        <translation>Cała strona</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Zapisz raport</translation>
    </message>
</context>
<context>
    <name>vexa::session::TesterSession</name>
    <message>
        <source>the tester did not answer for %1 seconds</source>
        <translation>tester nie odpowiadał przez %1 s</translation>
    </message>
    <message>
        <source>for %1 seconds the tester sent only replies that could not be used (%2, the last: %3)</source>
        <translation>przez %1 s tester wysyłał tylko bezużyteczne odpowiedzi (%2, ostatnia: %3)</translation>
    </message>
    <message>
        <source>1 reply</source>
        <translation>1 odpowiedź</translation>
    </message>
    <message>
        <source>%1 replies</source>
        <translation>%1 odpowiedzi</translation>
    </message>
</context>
<context>
    <name>vexa::settings</name>
    <message>
        <source>No keyring of the desktop answered, so the passwords stay in the settings file &quot;%1&quot;, which only your user can read.

When a keyring (such as GNOME Keyring) runs, they move into it at the next start.</source>
        <translation>Żaden pęk kluczy pulpitu nie odpowiedział, więc hasła pozostają w pliku ustawień „%1”, który może czytać tylko Twój użytkownik.

Gdy pęk kluczy (np. GNOME Keyring) będzie działał, zostaną do niego przeniesione przy następnym uruchomieniu.</translation>
    </message>
</context>
<context>
    <name>vexa::update::KeptFirmware</name>
    <message>
        <source>no firmware is kept</source>
        <translation>nie zachowano żadnego oprogramowania</translation>
    </message>
    <message>
        <source>no firmware %1 is kept</source>
        <translation>nie zachowano oprogramowania %1</translation>
    </message>
    <message>
        <source>the kept firmware %1 could not be verified (%2)</source>
        <translation>nie można sprawdzić zachowanego oprogramowania %1 (%2)</translation>
    </message>
</context>
<context>
    <name>vexa::update::UpdateSource</name>
    <message>
        <source>the signature file is missing in the folder</source>
        <translation>w folderze brak pliku podpisu</translation>
    </message>
    <message>
        <source>the signature file is not one</source>
        <translation>plik podpisu nie jest podpisem</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>nie można zapisać %1</translation>
    </message>
    <message>
        <source>larger than its limit of %1 bytes</source>
        <translation>większy niż jego limit %1 bajtów</translation>
    </message>
    <message>
        <source>cannot store %1</source>
        <translation>nie można zapisać %1</translation>
    </message>
</context>
<context>
    <name>vexa::update::Updater</name>
    <message>
        <source>Transfer timed out</source>
        <translation>Przekroczono czas transferu</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be verified (%2) and has been deleted.</source>
        <translation>Nie udało się zweryfikować pliku &quot;%1&quot; (%2); został usunięty.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be verified (%2); it could not be deleted and is not used.</source>
        <translation>Nie udało się zweryfikować pliku &quot;%1&quot; (%2); nie można go usunąć i nie zostanie użyty.</translation>
    </message>
    <message>
        <source>The update server could not be reached over a verified encrypted connection (TLS): %1.
Nothing was downloaded.</source>
        <translation>Nie udało się połączyć z serwerem aktualizacji przez zweryfikowane połączenie szyfrowane (TLS): %1.
Nic nie pobrano.</translation>
    </message>
    <message>
        <source>Version %1 of Vexa_2751K is available, but this program cannot update itself: its folder &quot;%2&quot; cannot be written.

If the program was installed as a package, install the newer package (with your system&apos;s package manager or software centre). Otherwise ask whoever installed it to put the new version in place.</source>
        <translation>Dostępna jest wersja %1 programu Vexa_2751K, ale ten program nie może zaktualizować się sam: nie można zapisywać w jego folderze &quot;%2&quot;.

Jeśli program zainstalowano jako pakiet, zainstaluj nowszy pakiet (menedżerem pakietów lub centrum oprogramowania systemu). W przeciwnym razie poproś osobę, która go zainstalowała, o wstawienie nowej wersji.</translation>
    </message>
    <message>
        <source>New firmware for 2751K has been found,<byte value="xd"/>
press OK to update.</source>
        <translation>Znaleziono nowe oprogramowanie dla 2751K,<byte value="xd"/>
naciśnij OK, aby zaktualizować.</translation>
    </message>
    <message>
        <source>This program was installed as a package: its folder &quot;%1&quot; cannot be written. Go back to the previous version with your system&apos;s package manager (for example: sudo apt-get install vexa-2751k=VERSION).</source>
        <translation>Ten program zainstalowano jako pakiet: jego folderu &quot;%1&quot; nie można zapisać. Wróć do poprzedniej wersji menedżerem pakietów systemu (na przykład: sudo apt-get install vexa-2751k=VERSION).</translation>
    </message>
    <message>
        <source>There is no previous version (%1) in &quot;%2&quot;.</source>
        <translation>Brak poprzedniej wersji (%1) w &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The previous version has no kept signature, so it cannot be checked; it is not put back.</source>
        <translation>Poprzednia wersja nie ma zachowanego podpisu, więc nie można jej sprawdzić; nie zostaje przywrócona.</translation>
    </message>
    <message>
        <source>The previous version does not match its kept signature (%1); it is not put back.</source>
        <translation>Poprzednia wersja nie zgadza się z zachowanym podpisem (%1); nie zostaje przywrócona.</translation>
    </message>
    <message>
        <source>Version %1 of Vexa_2751K is put back when the program ends.</source>
        <translation>Wersja %1 programu Vexa_2751K zostanie przywrócona po zamknięciu programu.</translation>
    </message>
    <message>
        <source>First keep a copy of the tester&apos;s EEPROM</source>
        <translation>Najpierw zachowaj kopię pamięci EEPROM testera</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Aktualizacja oprogramowania sprzętowego</translation>
    </message>
    <message>
        <source>The tester&apos;s EEPROM could not be read and kept, so its state before the update is not on record.

Update the firmware anyway?</source>
        <translation>Nie udało się odczytać i zachować pamięci EEPROM testera, więc jej stan sprzed aktualizacji nie zostanie zapisany.

Zaktualizować mimo to oprogramowanie sprzętowe?</translation>
    </message>
</context>
</TS>
