<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Compression</name>
    <message>
        <source>Cylinder # %1: %2 Bar</source>
        <translation>Cilindro # %1: %2 Bar</translation>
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
        <translation>può essere aperto</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permesso negato</translation>
    </message>
    <message>
        <source>busy</source>
        <translation>occupato</translation>
    </message>
    <message>
        <source>gone</source>
        <translation>scomparso</translation>
    </message>
    <message>
        <source>impossible report length</source>
        <translation>lunghezza del report impossibile</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>non può essere aperto</translation>
    </message>
    <message>
        <source>Then unplug the tester and plug it in again.</source>
        <translation>Poi scollegare il tester e ricollegarlo.</translation>
    </message>
    <message>
        <source>The udev rule %1 is installed but was not in force when the tester was plugged in. Run:
    %2
%3
If it still fails, log in at the computer itself (the rule lets the local user open the tester).</source>
        <translation>La regola udev %1 è installata, ma non era attiva quando il tester è stato collegato. Eseguire:
    %2
%3
Se non funziona ancora, accedere direttamente dal computer (la regola consente all&apos;utente locale di aprire il tester).</translation>
    </message>
    <message>
        <source>The package installs the rule as %1; in the program&apos;s source tree it is %2 (run the command in the folder that holds it).</source>
        <translation>Il pacchetto installa la regola come %1; nei sorgenti del programma è %2 (eseguire il comando nella cartella che la contiene).</translation>
    </message>
    <message>
        <source>The rule is %1.</source>
        <translation>La regola è %1.</translation>
    </message>
    <message>
        <source>Linux lets only the administrator open the tester until the udev rule that comes with the program is installed. %1 Run:
    %2
%3</source>
        <translation>Linux consente solo all&apos;amministratore di aprire il tester finché non viene installata la regola udev fornita con il programma. %1 Eseguire:
    %2
%3</translation>
    </message>
    <message>
        <source>Another program holds the tester: close it (the updater VexaFlash, or a second copy of this program).
%1</source>
        <translation>Un altro programma sta usando il tester: chiuderlo (il programma di aggiornamento VexaFlash o una seconda copia di questo programma).
%1</translation>
    </message>
    <message>
        <source>The tester left while it was being opened. Plug it in again.</source>
        <translation>Il tester si è scollegato durante l&apos;apertura. Ricollegarlo.</translation>
    </message>
    <message>
        <source>The device says its reports are longer than a USB HID report can be: it is not a working 2751K tester and is not used.</source>
        <translation>Il dispositivo dichiara report più lunghi di quanto consenta un report USB HID: non è un tester 2751K funzionante e non viene usato.</translation>
    </message>
    <message>
        <source>Unplug the tester and plug it in again. If it happens again, try another USB port or cable.</source>
        <translation>Scollegare il tester e ricollegarlo. Se succede di nuovo, provare un&apos;altra porta o un altro cavo USB.</translation>
    </message>
    <message>
        <source>%1 was found but cannot be opened: %2.</source>
        <translation>%1 è stato trovato, ma non può essere aperto: %2.</translation>
    </message>
</context>
<context>
    <name>Diagnosis</name>
    <message>
        <source>reference: test %1 of %2</source>
        <translation>riferimento: prova %1 del %2</translation>
    </message>
    <message>
        <source>no verdict</source>
        <translation>nessun esito</translation>
    </message>
    <message>
        <source>good</source>
        <translation>buono</translation>
    </message>
    <message>
        <source>check</source>
        <translation>da controllare</translation>
    </message>
    <message>
        <source>fault</source>
        <translation>guasto</translation>
    </message>
    <message>
        <source>lowest cylinder at least %1 %2</source>
        <translation>cilindro più basso almeno %1 %2</translation>
    </message>
    <message>
        <source>lowest cylinder at least %1 % of the highest</source>
        <translation>cilindro più basso almeno il %1 % del più alto</translation>
    </message>
    <message>
        <source>cylinders at most %1 %2 apart</source>
        <translation>differenza tra i cilindri al massimo %1 %2</translation>
    </message>
    <message>
        <source>peak at least %1 %2</source>
        <translation>picco almeno %1 %2</translation>
    </message>
    <message>
        <source>peak at most %1 %2</source>
        <translation>picco al massimo %1 %2</translation>
    </message>
    <message>
        <source>stable level at least %1 %2</source>
        <translation>livello stabile almeno %1 %2</translation>
    </message>
    <message>
        <source>stable level at most %1 %2</source>
        <translation>livello stabile al massimo %1 %2</translation>
    </message>
    <message>
        <source>peak within ±%1 % of the reference&apos;s %2</source>
        <translation>picco entro ±%1 % del %2 del riferimento</translation>
    </message>
    <message>
        <source>stable level within ±%1 % of the reference&apos;s %2</source>
        <translation>livello stabile entro ±%1 % del %2 del riferimento</translation>
    </message>
    <message>
        <source>check: %1</source>
        <translation>da controllare: %1</translation>
    </message>
    <message>
        <source>fault: %1</source>
        <translation>guasto: %1</translation>
    </message>
    <message>
        <source>%1 away</source>
        <translation>%1 di scarto</translation>
    </message>
    <message>
        <source>cylinder %1</source>
        <translation>cilindro %1</translation>
    </message>
    <message>
        <source>cylinders %1</source>
        <translation>cilindri %1</translation>
    </message>
    <message>
        <source>%1: %2; measured %3; limit from %4</source>
        <translation>%1: %2; misurato %3; limite da %4</translation>
    </message>
    <message>
        <source>Cylinder %1: try a wet test (a little oil in the cylinder, then measure again): a rise points at the rings, no rise at the valves.</source>
        <translation>Cilindro %1: provare una prova a umido (un po&apos; d&apos;olio nel cilindro, poi misurare di nuovo): se sale, indica le fasce elastiche; se non sale, le valvole.</translation>
    </message>
    <message>
        <source>Cylinder %1: on a diesel a wet test is not advised (oil can damage the engine and the result is not conclusive); look at the valves, the rings and the injector seal instead.</source>
        <translation>Cilindro %1: su un diesel la prova a umido è sconsigliata (l&apos;olio può danneggiare il motore e il risultato non è conclusivo); controllare invece le valvole, le fasce elastiche e la guarnizione dell&apos;iniettore.</translation>
    </message>
    <message>
        <source>Cylinders %1 are neighbours and both low: check the head gasket between them.</source>
        <translation>I cilindri %1 sono adiacenti ed entrambi bassi: controllare la guarnizione della testata tra di essi.</translation>
    </message>
    <message>
        <source>engine limits for %1</source>
        <translation>limiti del motore %1</translation>
    </message>
    <message>
        <source>default: petrol service-manual minimums run from 6,9 to 10,8 bar</source>
        <translation>predefinito: i minimi dei manuali d&apos;officina per motori a benzina vanno da 6,9 a 10,8 bar</translation>
    </message>
    <message>
        <source>default: diesel service-manual limits run from 18 to 24 bar</source>
        <translation>predefinito: i limiti dei manuali d&apos;officina per motori diesel vanno da 18 a 24 bar</translation>
    </message>
    <message>
        <source>default: manuals ask 70 to 75 % of the highest; check at CompressionWarnPercent (%1 %)</source>
        <translation>predefinito: i manuali chiedono dal 70 al 75 % del più alto; da controllare a CompressionWarnPercent (%1 %)</translation>
    </message>
    <message>
        <source>default: manuals allow 1 to 3 bar between cylinders; within 10 % is good practice</source>
        <translation>predefinito: i manuali ammettono da 1 a 3 bar tra i cilindri; entro il 10 % è buona pratica</translation>
    </message>
    <message>
        <source>default: diesel manuals allow 2 to 3 bar between cylinders</source>
        <translation>predefinito: i manuali diesel ammettono da 2 a 3 bar tra i cilindri</translation>
    </message>
</context>
<context>
    <name>DiagnosisPanel</name>
    <message>
        <source>Verdict: %1</source>
        <translation>Esito: %1</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Suggerimento: %1</translation>
    </message>
    <message numerus="yes">
        <source>Every rule met (%n rule(s) applied).</source>
        <translation>
            <numerusform>Regola rispettata (%n regola applicata).</numerusform>
            <numerusform>Tutte le regole rispettate (%n regole applicate).</numerusform>
        </translation>
    </message>
    <message>
        <source>Cyl # %1</source>
        <translation>Cil. n. %1</translation>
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
        <translation>non misurato</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Differenza</translation>
    </message>
    <message>
        <source>No cylinder was measured.</source>
        <translation>Nessun cilindro è stato misurato.</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Picco</translation>
    </message>
    <message>
        <source>#%1</source>
        <translation>#%1</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Minimo</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Stable level</source>
        <translation>Livello stabile</translation>
    </message>
    <message>
        <source>Stable for</source>
        <translation>Stabile per</translation>
    </message>
    <message numerus="yes">
        <source>%n sample(s)</source>
        <translation>
            <numerusform>%n campione</numerusform>
            <numerusform>%n campioni</numerusform>
        </translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Campioni</translation>
    </message>
    <message>
        <source>No rule applies: a curve is judged by the limits or the reference curve of the vehicle&apos;s engine code (see the history).</source>
        <translation>Nessuna regola applicabile: una curva è valutata in base ai limiti o alla curva di riferimento del codice motore del veicolo (vedere l&apos;archivio).</translation>
    </message>
</context>
<context>
    <name>EngineLimitsDialog</name>
    <message>
        <source>not set</source>
        <translation>non impostato</translation>
    </message>
    <message>
        <source>Engine limits</source>
        <translation>Limiti del motore</translation>
    </message>
    <message>
        <source>Compression (bar)</source>
        <translation>Compressione (bar)</translation>
    </message>
    <message>
        <source>Lowest cylinder</source>
        <translation>Cilindro più basso</translation>
    </message>
    <message>
        <source>Highest minus lowest</source>
        <translation>Più alto meno più basso</translation>
    </message>
    <message>
        <source>Lowest &amp;cylinder at least</source>
        <translation>&amp;Cilindro più basso almeno</translation>
    </message>
    <message>
        <source>Highest minus lowest at &amp;most</source>
        <translation>Più alto meno più basso al &amp;massimo</translation>
    </message>
    <message>
        <source>Curves (in the test&apos;s unit)</source>
        <translation>Curve (nell&apos;unità della prova)</translation>
    </message>
    <message>
        <source>Peak at least</source>
        <translation>Picco minimo</translation>
    </message>
    <message>
        <source>Peak at most</source>
        <translation>Picco massimo</translation>
    </message>
    <message>
        <source>Stable level at least</source>
        <translation>Livello stabile minimo</translation>
    </message>
    <message>
        <source>Stable level at most</source>
        <translation>Livello stabile massimo</translation>
    </message>
    <message>
        <source>Empty fields keep the default rules. A test keeps the verdict it was given; new limits judge the readings to come.</source>
        <translation>I campi vuoti mantengono le regole predefinite. Una prova conserva il giudizio ricevuto; i nuovi limiti giudicano le letture future.</translation>
    </message>
    <message>
        <source>&amp;Engine code</source>
        <translation>Codice mo&amp;tore</translation>
    </message>
    <message>
        <source>Give the engine code these limits are for.</source>
        <translation>Indicare il codice motore a cui valgono questi limiti.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a limit (a number from 0 to 9999, or empty).</source>
        <translation>%1: «%2» non è un limite (un numero da 0 a 9999, o vuoto).</translation>
    </message>
    <message>
        <source>The limits were not kept: %1</source>
        <translation>I limiti non sono stati salvati: %1</translation>
    </message>
    <message>
        <source>Reading the limits ...</source>
        <translation>Lettura dei limiti ...</translation>
    </message>
    <message>
        <source>The limits could not be read: %1</source>
        <translation>Impossibile leggere i limiti: %1</translation>
    </message>
    <message>
        <source>Saving the limits ...</source>
        <translation>Salvataggio dei limiti ...</translation>
    </message>
</context>
<context>
    <name>FlashSequence</name>
    <message>
        <source>the tester did not answer in time</source>
        <translation>il tester non ha risposto in tempo</translation>
    </message>
    <message>
        <source>the connection to the tester was lost during the update</source>
        <translation>la connessione con il tester si è interrotta durante l&apos;aggiornamento</translation>
    </message>
</context>
<context>
    <name>HistoryForm</name>
    <message>
        <source>no vehicle</source>
        <translation>nessun veicolo</translation>
    </message>
    <message>
        <source>Compare tests</source>
        <translation>Confronta prove</translation>
    </message>
    <message>
        <source>Select two or more tests of one sort: compression tests, or curves of one kind.</source>
        <translation>Selezionare due o più prove dello stesso tipo: prove di compressione o curve di un unico tipo.</translation>
    </message>
    <message>
        <source>Compression (bar)</source>
        <translation>Compressione (bar)</translation>
    </message>
    <message>
        <source>Pressure curves (%1)</source>
        <translation>Curve di pressione (%1)</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Campione</translation>
    </message>
    <message>
        <source>Test history</source>
        <translation>Archivio prove</translation>
    </message>
    <message>
        <source>Search plate, customer, notes</source>
        <translation>Cerca targa, cliente, note</translation>
    </message>
    <message>
        <source>All tests</source>
        <translation>Tutte le prove</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>The history cannot be shown: %1</source>
        <translation>Impossibile mostrare l&apos;archivio: %1</translation>
    </message>
    <message>
        <source>Shown read-only: %1</source>
        <translation>Solo lettura: %1</translation>
    </message>
    <message>
        <source>Shared history on %1</source>
        <translation>Archivio condiviso su %1</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>Impossibile leggere l&apos;archivio: %1</translation>
    </message>
    <message>
        <source>This test cannot be read: %1</source>
        <translation>Impossibile leggere questa prova: %1</translation>
    </message>
    <message>
        <source>it is gone.</source>
        <translation>non esiste più.</translation>
    </message>
    <message>
        <source>%1, %2 (tester firmware %3, program %4)</source>
        <translation>%1, %2 (firmware del tester %3, programma %4)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Compression analysis&lt;/b&gt; (each cylinder against the highest; below %1 % is flagged)</source>
        <translation>&lt;b&gt;Analisi della compressione&lt;/b&gt; (ogni cilindro rispetto al più alto; segnalato sotto il %1 %)</translation>
    </message>
    <message>
        <source>Cyl # %1</source>
        <translation>Cil. # %1</translation>
    </message>
    <message>
        <source>low</source>
        <translation>basso</translation>
    </message>
    <message>
        <source>The vehicle details could not be saved: %1</source>
        <translation>Impossibile salvare i dati del veicolo: %1</translation>
    </message>
    <message>
        <source>The report could not be opened.<byte value="xd"/>
</source>
        <translation>Impossibile aprire il rapporto.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The report could not be saved.<byte value="xd"/>
</source>
        <translation>Impossibile salvare il rapporto.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Save the report as PDF</source>
        <translation>Salva il rapporto come PDF</translation>
    </message>
    <message>
        <source>The tests could not be exported to %1.</source>
        <translation>Impossibile esportare le prove in %1.</translation>
    </message>
    <message>
        <source>Export the selected tests</source>
        <translation>Esporta le prove selezionate</translation>
    </message>
    <message>
        <source>The chart could not be saved as %1.</source>
        <translation>Impossibile salvare il grafico come %1.</translation>
    </message>
    <message>
        <source>Save the chart as PNG</source>
        <translation>Salva il grafico come PNG</translation>
    </message>
    <message>
        <source>Save the chart as SVG</source>
        <translation>Salva il grafico come SVG</translation>
    </message>
    <message>
        <source>Delete this test and its vehicle details for good?</source>
        <translation>Eliminare definitivamente questa prova e i dati del veicolo?</translation>
    </message>
    <message>
        <source>Delete these %1 tests and their vehicle details for good?</source>
        <translation>Eliminare definitivamente queste %1 prove e i dati dei veicoli?</translation>
    </message>
    <message>
        <source>The tests could not be deleted: %1</source>
        <translation>Impossibile eliminare le prove: %1</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;Da</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;A</translation>
    </message>
    <message>
        <source>Save &amp;details</source>
        <translation>Salva dat&amp;i</translation>
    </message>
    <message>
        <source>Registration &amp;plate</source>
        <translation>&amp;Targa</translation>
    </message>
    <message>
        <source>&amp;VIN</source>
        <translation>&amp;VIN</translation>
    </message>
    <message>
        <source>&amp;Make and model</source>
        <translation>Marca e &amp;modello</translation>
    </message>
    <message>
        <source>M&amp;ileage</source>
        <translation>C&amp;hilometraggio</translation>
    </message>
    <message>
        <source>C&amp;ustomer</source>
        <translation>&amp;Cliente</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Note</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Rapporto</translation>
    </message>
    <message>
        <source>&amp;Save PDF</source>
        <translation>Salva &amp;PDF</translation>
    </message>
    <message>
        <source>E&amp;xport CSV</source>
        <translation>E&amp;sporta CSV</translation>
    </message>
    <message>
        <source>Save PN&amp;G</source>
        <translation>Salva PN&amp;G</translation>
    </message>
    <message>
        <source>S&amp;ave SVG</source>
        <translation>Sa&amp;lva SVG</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>Con&amp;fronta</translation>
    </message>
    <message>
        <source>D&amp;elete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>The engine code selects the engine&apos;s limits and reference curves.</source>
        <translation>Il codice motore seleziona i limiti e le curve di riferimento del motore.</translation>
    </message>
    <message>
        <source>Engine c&amp;ode</source>
        <translation>Codice m&amp;otore</translation>
    </message>
    <message>
        <source>Mark as reference</source>
        <translation>Segna come riferimento</translation>
    </message>
    <message>
        <source>Opening the shared history on %1 ...</source>
        <translation>Apertura dell&apos;archivio condiviso su %1 ...</translation>
    </message>
    <message>
        <source>This curve is the reference for engine %1.</source>
        <translation>Questa curva è il riferimento per il motore %1.</translation>
    </message>
    <message>
        <source>Grey: the reference for engine %1 (test of %2).</source>
        <translation>In grigio: il riferimento per il motore %1 (prova del %2).</translation>
    </message>
    <message>
        <source>Judged now: kept without a verdict.</source>
        <translation>Valutata ora: salvata senza esito.</translation>
    </message>
    <message>
        <source>Unmark reference</source>
        <translation>Rimuovi riferimento</translation>
    </message>
    <message>
        <source>Only a curve can be a reference.</source>
        <translation>Solo una curva può essere un riferimento.</translation>
    </message>
    <message>
        <source>Enter the vehicle&apos;s engine code first: a reference is kept per engine code.</source>
        <translation>Inserire prima il codice motore del veicolo: il riferimento è salvato per codice motore.</translation>
    </message>
    <message>
        <source>A new curve of this kind for engine %1 is drawn over this one in grey.</source>
        <translation>Una nuova curva di questo tipo per il motore %1 viene disegnata in grigio sopra questa.</translation>
    </message>
    <message>
        <source>The reference could not be changed: %1</source>
        <translation>Impossibile cambiare il riferimento: %1</translation>
    </message>
    <message>
        <source>&amp;Limits...</source>
        <translation>Tolleran&amp;ze...</translation>
    </message>
    <message>
        <source>The workshop&apos;s own limits for this engine code</source>
        <translation>I limiti propri dell&apos;officina per questo codice motore</translation>
    </message>
    <message>
        <source>the history cannot be written now.</source>
        <translation>ora non è possibile scrivere nello storico.</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Impostazioni...</translation>
    </message>
    <message>
        <source>Vehicle &amp;history</source>
        <translation>T&amp;utti i test del veicolo</translation>
    </message>
    <message>
        <source>Reference: %1</source>
        <translation>Riferimento: %1</translation>
    </message>
    <message>
        <source>Reading the history ...</source>
        <translation>Lettura dell&apos;archivio ...</translation>
    </message>
    <message>
        <source>Reading the test ...</source>
        <translation>Lettura della prova ...</translation>
    </message>
    <message>
        <source>Deleting ...</source>
        <translation>Eliminazione ...</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>Date and time</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Veicolo</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
</context>
<context>
    <name>KeptTest</name>
    <message>
        <source>lowest %1 bar (cyl %2), highest %3 bar (cyl %4)</source>
        <translation>minimo %1 bar (cil. %2), massimo %3 bar (cil. %4)</translation>
    </message>
    <message>
        <source>no samples</source>
        <translation>nessun campione</translation>
    </message>
    <message>
        <source>peak %1 %2, %3 samples</source>
        <translation>picco %1 %2, %3 campioni</translation>
    </message>
</context>
<context>
    <name>ReportSettings</name>
    <message>
        <source>Output Options</source>
        <translation>Opzioni di uscita</translation>
    </message>
    <message>
        <source>Report Status</source>
        <translation>Stato del rapporto</translation>
    </message>
    <message>
        <source>Report Preview</source>
        <translation>Anteprima del rapporto</translation>
    </message>
    <message>
        <source>Generating page %p</source>
        <translation>Generazione pagina %p</translation>
    </message>
    <message>
        <source>Printing page %p</source>
        <translation>Stampa pagina %p</translation>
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
        <translation>Impossibile salvare il rapporto.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The report could not be generated:<byte value="xd"/>
</source>
        <translation>Impossibile generare il rapporto:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation>Impossibile scrivere «%1»: %2</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not be started.</source>
        <translation>Impossibile avviare la stampante «%1».</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the report.</source>
        <translation>La stampante «%1» non ha accettato il rapporto.</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>Nessuna stampante installata.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not available.</source>
        <translation>La stampante «%1» non è disponibile.</translation>
    </message>
</context>
<context>
    <name>ReportTemplate</name>
    <message>
        <source>COMPRESSION TEST</source>
        <translation>PROVA DI COMPRESSIONE</translation>
    </message>
    <message>
        <source>HIGH PRESSURE COMMON RAIL</source>
        <translation>ALTA PRESSIONE COMMON RAIL</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The update server &quot;%1&quot; is not an address: give a host name or IP address, with &quot;:port&quot; if it is not 21 (an IPv6 address in brackets).</source>
        <translation>Il server degli aggiornamenti «%1» non è un indirizzo: indicare un nome host o un indirizzo IP, con «:porta» se non è la 21 (un indirizzo IPv6 tra parentesi quadre).</translation>
    </message>
    <message>
        <source>The public key is not a minisign public key (the base64 line of its .pub file).</source>
        <translation>La chiave pubblica non è una chiave pubblica minisign (la riga base64 del suo file .pub).</translation>
    </message>
    <message>
        <source>The CA file &quot;%1&quot; does not exist.</source>
        <translation>Il file CA «%1» non esiste.</translation>
    </message>
    <message>
        <source>The user name and the password must be one line each.</source>
        <translation>Utente e password devono stare ciascuno su una sola riga.</translation>
    </message>
    <message>
        <source>The history database &quot;%1&quot; is not a PostgreSQL address: postgresql://user@host:port/database.</source>
        <translation>Il database dello storico «%1» non è un indirizzo PostgreSQL: postgresql://utente@host:porta/database.</translation>
    </message>
    <message>
        <source>The history database &quot;%1&quot; is a folder: give a file.</source>
        <translation>Il database dello storico «%1» è una cartella: indicare un file.</translation>
    </message>
    <message>
        <source>The compression warning must be between 0 and 100 %.</source>
        <translation>L&apos;avviso di compressione deve essere tra 0 e 100 %.</translation>
    </message>
    <message>
        <source>The report layout must be &quot;standard&quot; or &quot;workshop&quot;.</source>
        <translation>Il modello del rapporto deve essere «standard» o «workshop».</translation>
    </message>
    <message>
        <source>The theme must be &quot;system&quot;, &quot;light&quot; or &quot;dark&quot;.</source>
        <translation>Il tema deve essere «system», «light» o «dark».</translation>
    </message>
    <message>
        <source>The logo must be a PNG or SVG file.</source>
        <translation>Il logo deve essere un file PNG o SVG.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; does not exist.</source>
        <translation>Il logo «%1» non esiste.</translation>
    </message>
    <message>
        <source>The workshop&apos;s name, phone and technician must be one line each.</source>
        <translation>Nome, telefono e tecnico dell&apos;officina devono stare ciascuno su una sola riga.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; is larger than 8 MB.</source>
        <translation>Il logo «%1» supera 8 MB.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; cannot be read: %2</source>
        <translation>Impossibile leggere il logo «%1»: %2</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made.</source>
        <translation>Impossibile creare la cartella «%1».</translation>
    </message>
    <message>
        <source>The logo cannot be copied to &quot;%1&quot;: %2</source>
        <translation>Impossibile copiare il logo in «%1»: %2</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Workshop (on the workshop report)</source>
        <translation>Officina (sul rapporto dell&apos;officina)</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>A&amp;ddress:</source>
        <translation>Indiri&amp;zzo:</translation>
    </message>
    <message>
        <source>&amp;Phone:</source>
        <translation>&amp;Telefono:</translation>
    </message>
    <message>
        <source>PNG or SVG file</source>
        <translation>File PNG o SVG</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Scegli...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>L&amp;ogo:</source>
        <translation>L&amp;ogo:</translation>
    </message>
    <message>
        <source>&amp;Technician:</source>
        <translation>Tecn&amp;ico:</translation>
    </message>
    <message>
        <source>Reports and verdicts</source>
        <translation>Rapporti e verdetti</translation>
    </message>
    <message>
        <source>Standard report</source>
        <translation>Rapporto standard</translation>
    </message>
    <message>
        <source>Workshop report</source>
        <translation>Rapporto dell&apos;officina</translation>
    </message>
    <message>
        <source>Report la&amp;yout:</source>
        <translation>&amp;Modello del rapporto:</translation>
    </message>
    <message>
        <source> % of the highest</source>
        <translation> % del più alto</translation>
    </message>
    <message>
        <source>Compression warnin&amp;g below:</source>
        <translation>A&amp;vviso compressione sotto:</translation>
    </message>
    <message>
        <source>Update server</source>
        <translation>Server degli aggiornamenti</translation>
    </message>
    <message>
        <source>host or host:port; empty: no update check</source>
        <translation>host o host:porta; vuoto: nessun controllo degli aggiornamenti</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Server:</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>Ca&amp;rtella:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Utente:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>Pass&amp;word:</translation>
    </message>
    <message>
        <source>Use T&amp;LS (certificate checked)</source>
        <translation>Usa T&amp;LS (certificato verificato)</translation>
    </message>
    <message>
        <source>empty: the system&apos;s certificates</source>
        <translation>vuoto: i certificati del sistema</translation>
    </message>
    <message>
        <source>&amp;CA file:</source>
        <translation>File &amp;CA:</translation>
    </message>
    <message>
        <source>the base64 line of the minisign .pub file</source>
        <translation>la riga base64 del file .pub di minisign</translation>
    </message>
    <message>
        <source>Public &amp;key:</source>
        <translation>Chiave &amp;pubblica:</translation>
    </message>
    <message>
        <source>History and program</source>
        <translation>Storico e programma</translation>
    </message>
    <message>
        <source>empty: the history file in the user&apos;s data folder; or postgresql://user@host/database</source>
        <translation>vuoto: il file dello storico nella cartella dati dell&apos;utente; oppure postgresql://utente@host/database</translation>
    </message>
    <message>
        <source>&amp;History database:</source>
        <translation>&amp;Database dello storico:</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>La lingua del desktop</translation>
    </message>
    <message>
        <source>L&amp;anguage:</source>
        <translation>Lin&amp;gua:</translation>
    </message>
    <message>
        <source>The desktop&apos;s</source>
        <translation>Quello del desktop</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Th&amp;eme:</source>
        <translation>T&amp;ema:</translation>
    </message>
    <message>
        <source>Language, theme, update server and history database take effect at the next start.</source>
        <translation>Lingua, tema, server degli aggiornamenti e database dello storico hanno effetto al prossimo avvio.</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;.</source>
        <translation>Impossibile salvare le impostazioni in «%1».</translation>
    </message>
    <message>
        <source>Choose the workshop&apos;s logo</source>
        <translation>Scegli il logo dell&apos;officina</translation>
    </message>
    <message>
        <source>Pictures (*.png *.svg)</source>
        <translation>Immagini (*.png *.svg)</translation>
    </message>
    <message>
        <source>Choose the CA certificates</source>
        <translation>Scegli i certificati CA</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt);;All files (*)</source>
        <translation>Certificati (*.pem *.crt);;Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Vexa 2751K pressure tester</source>
        <translation>Tester di pressione Vexa 2751K</translation>
    </message>
    <message>
        <source>Select function</source>
        <translation>Seleziona funzione</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Salva in PDF</translation>
    </message>
    <message>
        <source>Read EEPROM</source>
        <translation>Leggi EEPROM</translation>
    </message>
    <message>
        <source>Progress...[%d%%]</source>
        <translation>In corso...[%d%%]</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>2751K connected</source>
        <translation>2751K collegato</translation>
    </message>
    <message>
        <source>Waiting for device ....</source>
        <translation>In attesa del dispositivo ....</translation>
    </message>
    <message>
        <source>2751K in bootloader mode (left to the updater)</source>
        <translation>2751K in modalità bootloader (lasciato al programma di aggiornamento)</translation>
    </message>
    <message>
        <source>2751K found but cannot be opened</source>
        <translation>2751K trovato, ma non può essere aperto</translation>
    </message>
    <message>
        <source>The 2751K tester</source>
        <translation>Il tester 2751K</translation>
    </message>
    <message>
        <source>The tester sent a reply that could not be read.<byte value="xd"/>
Please try again.</source>
        <translation>Il tester ha inviato una risposta illeggibile.<byte value="xd"/>
Riprovare.</translation>
    </message>
    <message>
        <source>No data has been received!<byte value="xd"/>
Select USB&gt;PC function in 2751K</source>
        <translation>Nessun dato ricevuto!<byte value="xd"/>
Selezionare la funzione USB&gt;PC sul 2751K</translation>
    </message>
    <message>
        <source>Kept tests (Ctrl+H)</source>
        <translation>Prove salvate (Ctrl+H)</translation>
    </message>
    <message>
        <source>This reading could not be kept in the test history: %1<byte value="xd"/>
It can still be reported and printed as usual.</source>
        <translation>Questa lettura non è stata salvata nell&apos;archivio: %1<byte value="xd"/>
Può comunque essere inserita nel rapporto e stampata come al solito.</translation>
    </message>
    <message>
        <source>Option not available, 2751K firmware must be updated to enable this function.</source>
        <translation>Opzione non disponibile: aggiornare il firmware del 2751K per abilitare questa funzione.</translation>
    </message>
    <message>
        <source>No data available !</source>
        <translation>Nessun dato disponibile!</translation>
    </message>
    <message>
        <source>The curve download has stopped: %1.<byte value="xd"/>
Select USB&gt;PC function in 2751K and read the data again.</source>
        <translation>Lo scaricamento della curva si è interrotto: %1.<byte value="xd"/>
Selezionare la funzione USB&gt;PC sul 2751K e leggere di nuovo i dati.</translation>
    </message>
    <message>
        <source>The report could not be opened.<byte value="xd"/>
</source>
        <translation>Impossibile aprire il rapporto.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The report could not be saved.<byte value="xd"/>
</source>
        <translation>Impossibile salvare il rapporto.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>H&amp;ome</source>
        <translation>&amp;Home</translation>
    </message>
    <message>
        <source>&amp;Read data</source>
        <translation>&amp;Leggi dati</translation>
    </message>
    <message>
        <source>Re&amp;port</source>
        <translation>&amp;Rapporto</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Archivio</translation>
    </message>
    <message>
        <source>Read the selected test from the tester (F5)</source>
        <translation>Leggi dal tester la prova selezionata (F5)</translation>
    </message>
    <message>
        <source>Preview, print or save the report (Ctrl+P)</source>
        <translation>Anteprima, stampa o salva il rapporto (Ctrl+P)</translation>
    </message>
    <message>
        <source>Back to the start view (Alt+Home)</source>
        <translation>Torna alla vista iniziale (Alt+Home)</translation>
    </message>
    <message>
        <source>Tester connection</source>
        <translation>Collegamento del tester</translation>
    </message>
    <message>
        <source>Tester state</source>
        <translation>Stato del tester</translation>
    </message>
    <message>
        <source>Program version</source>
        <translation>Versione del programma</translation>
    </message>
    <message>
        <source>%1, cylinders in bar: %2</source>
        <translation>%1, cilindri in bar: %2</translation>
    </message>
    <message>
        <source>%1: peak %2 %3, lowest %4 %3, %5 samples</source>
        <translation>%1: picco %2 %3, minimo %4 %3, %5 campioni</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Update from folder...</source>
        <translation>Aggiorna da cartella...</translation>
    </message>
    <message>
        <source>Folder with the update files</source>
        <translation>Cartella con i file di aggiornamento</translation>
    </message>
    <message>
        <source>Restore previous version</source>
        <translation>Ripristina la versione precedente</translation>
    </message>
    <message>
        <source>From the folder:</source>
        <translation>Dalla cartella:</translation>
    </message>
    <message>
        <source>The folder holds nothing newer than this program and the tester.</source>
        <translation>La cartella non contiene nulla di più recente di questo programma e del tester.</translation>
    </message>
    <message>
        <source>2751K in bootloader mode: no firmware on this PC to restore it; use Tools &gt; Update from folder... with the update files</source>
        <translation>2751K in modalità bootloader: nessun firmware su questo PC per ripristinarlo; usare Strumenti &gt; Aggiorna da cartella... con i file di aggiornamento</translation>
    </message>
    <message>
        <source>Tester in bootloader mode</source>
        <translation>Tester in modalità bootloader</translation>
    </message>
    <message>
        <source>The 2751K is in bootloader mode: its firmware was not completely written.

Restore firmware %1, kept on this PC from an earlier update?

(Or choose No and use Tools &gt; Update from folder... with the update files.)</source>
        <translation>Il 2751K è in modalità bootloader: il suo firmware non è stato scritto completamente.

Ripristinare il firmware %1, conservato su questo PC da un aggiornamento precedente?

(Oppure scegliere No e usare Strumenti &gt; Aggiorna da cartella... con i file di aggiornamento.)</translation>
    </message>
    <message>
        <source>The updater could not be started; see the log.</source>
        <translation>Impossibile avviare il programma di aggiornamento; vedere il registro.</translation>
    </message>
    <message>
        <source>Back up history...</source>
        <translation>Backup dell&apos;archivio...</translation>
    </message>
    <message>
        <source>Back up history</source>
        <translation>Backup dell&apos;archivio</translation>
    </message>
    <message>
        <source>History copies (*.sqlite)</source>
        <translation>Copie dell&apos;archivio (*.sqlite)</translation>
    </message>
    <message>
        <source>Restore history...</source>
        <translation>Ripristina l&apos;archivio...</translation>
    </message>
    <message>
        <source>Restore history</source>
        <translation>Ripristina l&apos;archivio</translation>
    </message>
    <message>
        <source>History copies (*.sqlite);;All files (*)</source>
        <translation>Copie dell&apos;archivio (*.sqlite);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>This history is kept on the PostgreSQL server %1. Back it up and restore it with the server&apos;s own tools (pg_dump and pg_restore).</source>
        <translation>Questo archivio si trova sul server PostgreSQL %1. Eseguire backup e ripristino con gli strumenti del server stesso (pg_dump e pg_restore).</translation>
    </message>
    <message>
        <source>The history could not be backed up: %1</source>
        <translation>Impossibile eseguire il backup dell&apos;archivio: %1</translation>
    </message>
    <message numerus="yes">
        <source>The history was backed up: %n test(s) in %1.</source>
        <translation>
            <numerusform>Backup dell&apos;archivio eseguito: %n prova in %1.</numerusform>
            <numerusform>Backup dell&apos;archivio eseguito: %n prove in %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace every test in the history with the tests in %1?<byte value="xd"/>
The copy is checked first; if anything is wrong the history stays as it is.</source>
        <translation>Sostituire tutte le prove dell&apos;archivio con quelle di %1?<byte value="xd"/>
La copia viene prima verificata; se qualcosa non va, l&apos;archivio resta com&apos;è.</translation>
    </message>
    <message>
        <source>The history was not restored and is as it was: %1</source>
        <translation>L&apos;archivio non è stato ripristinato ed è rimasto com&apos;era: %1</translation>
    </message>
    <message numerus="yes">
        <source>The history was restored: %n test(s).</source>
        <translation>
            <numerusform>Archivio ripristinato: %n prova.</numerusform>
            <numerusform>Archivio ripristinato: %n prove.</numerusform>
        </translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Impostazioni...</translation>
    </message>
    <message>
        <source>Checking the copy ...</source>
        <translation>Verifica della copia in corso ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cancelling ...</source>
        <translation>Annullamento in corso ...</translation>
    </message>
    <message numerus="yes">
        <source>Checking the copy: %1 of %n test(s) read.</source>
        <translation>
            <numerusform>Verifica della copia: letta %1 di %n prova.</numerusform>
            <numerusform>Verifica della copia: lette %1 di %n prove.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPrincipal</name>
    <message>
        <source>2751K software updater</source>
        <translation>Aggiornamento software 2751K</translation>
    </message>
    <message>
        <source>The 2751K tester in bootloader mode</source>
        <translation>Il tester 2751K in modalità bootloader</translation>
    </message>
    <message>
        <source>the firmware file cannot be used (%1)</source>
        <translation>il file del firmware non può essere usato (%1)</translation>
    </message>
    <message>
        <source>Update failed: %1.</source>
        <translation>Aggiornamento non riuscito: %1.</translation>
    </message>
</context>
<context>
    <name>TestKind</name>
    <message>
        <source>Petrol Compression</source>
        <translation>Compressione benzina</translation>
    </message>
    <message>
        <source>Diesel Compression</source>
        <translation>Compressione diesel</translation>
    </message>
    <message>
        <source>High pressure common rail</source>
        <translation>Alta pressione common rail</translation>
    </message>
    <message>
        <source>Common rail high pressure (Bar)</source>
        <translation>Alta pressione common rail (Bar)</translation>
    </message>
    <message>
        <source>Turbo pressure</source>
        <translation>Pressione turbo</translation>
    </message>
    <message>
        <source>Turbo pressure (mBar)</source>
        <translation>Pressione turbo (mBar)</translation>
    </message>
    <message>
        <source>TURBO PRESSURE</source>
        <translation>PRESSIONE TURBO</translation>
    </message>
    <message>
        <source>FSI Pressure (Bar)</source>
        <translation>Pressione FSI (Bar)</translation>
    </message>
    <message>
        <source>FSI PRESSURE</source>
        <translation>PRESSIONE FSI</translation>
    </message>
    <message>
        <source>TDI Pressure (Bar)</source>
        <translation>Pressione TDI (Bar)</translation>
    </message>
    <message>
        <source>TDI PRESSURE</source>
        <translation>PRESSIONE TDI</translation>
    </message>
</context>
<context>
    <name>VehicleDialog</name>
    <message>
        <source>Vehicle</source>
        <translation>Veicolo</translation>
    </message>
    <message>
        <source>The engine code selects the engine&apos;s limits and reference curves.</source>
        <translation>Il codice motore seleziona i limiti e le curve di riferimento del motore.</translation>
    </message>
    <message>
        <source>last visit: %1</source>
        <translation>ultima visita: %1</translation>
    </message>
    <message>
        <source>Phone or e-mail of the customer</source>
        <translation>Telefono o e-mail del cliente</translation>
    </message>
    <message>
        <source>Notes of this visit, kept with its readings</source>
        <translation>Note di questa visita, conservate con le sue misure</translation>
    </message>
    <message>
        <source>Registration &amp;plate</source>
        <translation>&amp;Targa</translation>
    </message>
    <message>
        <source>&amp;VIN</source>
        <translation>&amp;VIN</translation>
    </message>
    <message>
        <source>&amp;Make and model</source>
        <translation>Marca e &amp;modello</translation>
    </message>
    <message>
        <source>&amp;Engine code</source>
        <translation>Co&amp;dice motore</translation>
    </message>
    <message>
        <source>M&amp;ileage now (km)</source>
        <translation>C&amp;hilometraggio attuale (km)</translation>
    </message>
    <message>
        <source>C&amp;ustomer</source>
        <translation>&amp;Cliente</translation>
    </message>
    <message>
        <source>C&amp;ontact</source>
        <translation>Contatt&amp;o</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Note</translation>
    </message>
</context>
<context>
    <name>VehicleStrip</name>
    <message>
        <source>last visit %1</source>
        <translation>ultima visita %1</translation>
    </message>
    <message>
        <source>Pl&amp;ate</source>
        <translation>&amp;Targa</translation>
    </message>
    <message>
        <source>no vehicle</source>
        <translation>nessun veicolo</translation>
    </message>
    <message>
        <source>The vehicle being tested: every reading is kept with it</source>
        <translation>Il veicolo in prova: ogni misura viene conservata con esso</translation>
    </message>
    <message>
        <source>Registration plate</source>
        <translation>Targa</translation>
    </message>
    <message>
        <source>Current vehicle</source>
        <translation>Veicolo attuale</translation>
    </message>
    <message>
        <source>&amp;Vehicle...</source>
        <translation>&amp;Veicolo...</translation>
    </message>
    <message>
        <source>VIN, make and model, engine code, mileage, customer and notes</source>
        <translation>VIN, marca e modello, codice motore, chilometraggio, cliente e note</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>Start with the next vehicle: the readings that follow are kept without this one</source>
        <translation>Passa al veicolo successivo: le misure seguenti vengono conservate senza questo</translation>
    </message>
    <message>
        <source>No vehicle: readings are kept without one</source>
        <translation>Nessun veicolo: le misure vengono conservate senza</translation>
    </message>
    <message>
        <source>Vehicle... for its other details</source>
        <translation>Veicolo... per gli altri dati</translation>
    </message>
</context>
<context>
    <name>VehicleView</name>
    <message>
        <source>Vehicle</source>
        <translation>Veicolo</translation>
    </message>
    <message>
        <source>The engine code selects the engine&apos;s limits and reference curves.</source>
        <translation>Il codice motore seleziona i limiti e le curve di riferimento del motore.</translation>
    </message>
    <message>
        <source>&amp;Save details</source>
        <translation>Salva dat&amp;i</translation>
    </message>
    <message>
        <source>Registration &amp;plate</source>
        <translation>&amp;Targa</translation>
    </message>
    <message>
        <source>&amp;VIN</source>
        <translation>&amp;VIN</translation>
    </message>
    <message>
        <source>&amp;Make and model</source>
        <translation>Marca e &amp;modello</translation>
    </message>
    <message>
        <source>&amp;Engine code</source>
        <translation>Co&amp;dice motore</translation>
    </message>
    <message>
        <source>C&amp;ustomer</source>
        <translation>&amp;Cliente</translation>
    </message>
    <message>
        <source>C&amp;ontact</source>
        <translation>Contatt&amp;o</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Note</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation>Chilometraggio</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Esito</translation>
    </message>
    <message>
        <source>&amp;Report of this visit</source>
        <translation>&amp;Rapporto di questa visita</translation>
    </message>
    <message>
        <source>&amp;Trend of</source>
        <translation>And&amp;amento di</translation>
    </message>
    <message>
        <source>Reading the vehicle&apos;s tests ...</source>
        <translation>Lettura delle prove del veicolo ...</translation>
    </message>
    <message>
        <source>The vehicle cannot be shown: %1</source>
        <translation>Impossibile mostrare il veicolo: %1</translation>
    </message>
    <message>
        <source>Shown read-only: %1</source>
        <translation>Solo lettura: %1</translation>
    </message>
    <message>
        <source>the history was made by a newer program.</source>
        <translation>l&apos;archivio è stato creato da un programma più recente.</translation>
    </message>
    <message>
        <source>unknown test</source>
        <translation>prova sconosciuta</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>danneggiata</translation>
    </message>
    <message>
        <source>Vehicle without a plate</source>
        <translation>Veicolo senza targa</translation>
    </message>
    <message>
        <source>Vehicle %1</source>
        <translation>Veicolo %1</translation>
    </message>
    <message>
        <source>%1: each cylinder across visits (%2)</source>
        <translation>%1: ogni cilindro nelle visite (%2)</translation>
    </message>
    <message>
        <source>%1: peak across visits (%2)</source>
        <translation>%1: picco nelle visite (%2)</translation>
    </message>
    <message>
        <source>Cyl %1</source>
        <translation>Cil %1</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Picco</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Targa</translation>
    </message>
    <message>
        <source>VIN</source>
        <translation>VIN</translation>
    </message>
    <message>
        <source>Make and model</source>
        <translation>Marca e modello</translation>
    </message>
    <message>
        <source>Engine code</source>
        <translation>Codice motore</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contatto</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Saving ...</source>
        <translation>Salvataggio ...</translation>
    </message>
    <message>
        <source>Another PC changed this vehicle meanwhile: its details are shown.</source>
        <translation>Un altro PC ha modificato questo veicolo nel frattempo: ne vengono mostrati i dati.</translation>
    </message>
    <message>
        <source>Vehicle changed meanwhile</source>
        <translation>Veicolo modificato nel frattempo</translation>
    </message>
    <message>
        <source>Another PC has changed this vehicle since it was shown here. Its details are now:

%1

Save your changes over them?</source>
        <translation>Un altro PC ha modificato questo veicolo da quando è stato mostrato qui. I suoi dati ora sono:

%1

Salvare le proprie modifiche sopra di essi?</translation>
    </message>
    <message>
        <source>The vehicle details could not be saved: %1</source>
        <translation>Impossibile salvare i dati del veicolo: %1</translation>
    </message>
    <message>
        <source>it is gone.</source>
        <translation>non esiste più.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Salvato.</translation>
    </message>
    <message>
        <source>This test was kept without a vehicle.</source>
        <translation>Questa prova è stata conservata senza veicolo.</translation>
    </message>
    <message>
        <source>it is no longer in the history.</source>
        <translation>non è più nell&apos;archivio.</translation>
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
        <translation>Valori</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cilindro</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>bar</translation>
    </message>
    <message>
        <source>% of highest</source>
        <translation>% del più alto</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>non misurato</translation>
    </message>
    <message>
        <source>Spread: %1 bar</source>
        <translation>Differenza: %1 bar</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Picco</translation>
    </message>
    <message>
        <source>%1 %2 (sample %3)</source>
        <translation>%1 %2 (campione %3)</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Minimo</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Campioni</translation>
    </message>
    <message>
        <source>Phone: %1</source>
        <translation>Telefono: %1</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Targa</translation>
    </message>
    <message>
        <source>VIN</source>
        <translation>VIN</translation>
    </message>
    <message>
        <source>Make and model</source>
        <translation>Marca e modello</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation>Chilometraggio</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Tecnico</translation>
    </message>
    <message>
        <source>Verdict: %1</source>
        <translation>Verdetto: %1</translation>
    </message>
    <message>
        <source>Every rule applied was met.</source>
        <translation>Tutte le regole applicate sono rispettate.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>vexa2751k</name>
    <message>
        <source>%1 belongs to another build</source>
        <translation>%1 appartiene a un&apos;altra build</translation>
    </message>
    <message>
        <source>%1 is neither in %2 nor in %3</source>
        <translation>%1 non si trova né in %2 né in %3</translation>
    </message>
    <message>
        <source>read: PDF reports cannot be made: %1</source>
        <translation>read: impossibile creare rapporti PDF: %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>to standard output</source>
        <translation>sullo standard output</translation>
    </message>
    <message>
        <source>%1: %2 needs a value (try &apos;vexa2751k %1 --help&apos;)</source>
        <translation>%1: %2 richiede un valore (provare &apos;vexa2751k %1 --help&apos;)</translation>
    </message>
    <message>
        <source>%1: %2 given twice (try &apos;vexa2751k %1 --help&apos;)</source>
        <translation>%1: %2 indicato due volte (provare &apos;vexa2751k %1 --help&apos;)</translation>
    </message>
    <message>
        <source>%1: unknown option %2 (try &apos;vexa2751k %1 --help&apos;)</source>
        <translation>%1: opzione sconosciuta %2 (provare &apos;vexa2751k %1 --help&apos;)</translation>
    </message>
    <message>
        <source>devices: unexpected argument &apos;%1&apos; (try &apos;vexa2751k devices --help&apos;)</source>
        <translation>devices: argomento inatteso &apos;%1&apos; (provare &apos;vexa2751k devices --help&apos;)</translation>
    </message>
    <message>
        <source>%1  %2  &quot;%3&quot;  </source>
        <translation>%1  %2  &quot;%3&quot;  </translation>
    </message>
    <message>
        <source>can be opened (ready for &apos;vexa2751k flash FILE&apos;)</source>
        <translation>può essere aperto (pronto per &apos;vexa2751k flash FILE&apos;)</translation>
    </message>
    <message>
        <source>can be opened</source>
        <translation>può essere aperto</translation>
    </message>
    <message>
        <source>cannot be opened: %1; fix: %2</source>
        <translation>non può essere aperto: %1; rimedio: %2</translation>
    </message>
    <message>
        <source>no Vexa 2751K found (USB 04d8:f394, %1 devices): plug the tester in and turn it on</source>
        <translation>nessun Vexa 2751K trovato (USB 04d8:f394, %1 dispositivi): collegare il tester e accenderlo</translation>
    </message>
    <message>
        <source>%1 found, none can be opened by this user (see above)</source>
        <translation>trovati: %1; nessuno può essere aperto da questo utente (vedere sopra)</translation>
    </message>
    <message>
        <source>1 tester</source>
        <translation>1 tester</translation>
    </message>
    <message>
        <source>%1 testers</source>
        <translation>%1 tester</translation>
    </message>
    <message>
        <source>stopping at the tester&apos;s next report ...</source>
        <translation>arresto al prossimo report del tester ...</translation>
    </message>
    <message>
        <source>interrupted before the tester was found; nothing was written</source>
        <translation>interrotto prima di trovare il tester; non è stato scritto nulla</translation>
    </message>
    <message>
        <source>Update failed: %1.%2</source>
        <translation>Aggiornamento non riuscito: %1.%2</translation>
    </message>
    <message>
        <source>flash: give one firmware file (try &apos;vexa2751k flash --help&apos;)</source>
        <translation>flash: indicare un file di firmware (provare &apos;vexa2751k flash --help&apos;)</translation>
    </message>
    <message>
        <source>flash: --wait takes a number of seconds from 1 to 86400</source>
        <translation>flash: --wait accetta un numero di secondi da 1 a 86400</translation>
    </message>
    <message>
        <source>%1: refused: %2</source>
        <translation>%1: rifiutato: %2</translation>
    </message>
    <message>
        <source>Kept in the test history as test %1.</source>
        <translation>Salvata nell&apos;archivio come prova %1.</translation>
    </message>
    <message>
        <source>six cylinders in </source>
        <translation>sei cilindri in </translation>
    </message>
    <message>
        <source>pressure curve in </source>
        <translation>curva di pressione in </translation>
    </message>
    <message>
        <source> (firmware %1 or later)</source>
        <translation> (firmware %1 o successivo)</translation>
    </message>
    <message>
        <source>cannot open the log file %1: %2</source>
        <translation>impossibile aprire il file di log %1: %2</translation>
    </message>
    <message>
        <source>read: which test? </source>
        <translation>read: quale prova? </translation>
    </message>
    <message>
        <source>read: one test only (try &apos;vexa2751k read --help&apos;)</source>
        <translation>read: una sola prova (provare &apos;vexa2751k read --help&apos;)</translation>
    </message>
    <message>
        <source>read: unknown test &apos;%1&apos;: %2</source>
        <translation>read: prova sconosciuta &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>%1 samples, peak %2 %3</source>
        <translation>%1 campioni, picco %2 %3</translation>
    </message>
    <message>
        <source>eeprom: unexpected argument &apos;%1&apos; (try &apos;vexa2751k eeprom --help&apos;)</source>
        <translation>eeprom: argomento inatteso &apos;%1&apos; (provare &apos;vexa2751k eeprom --help&apos;)</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos; (try &apos;vexa2751k --help&apos;)</source>
        <translation>comando sconosciuto &apos;%1&apos; (provare &apos;vexa2751k --help&apos;)</translation>
    </message>
    <message>
        <source>the tester at %1 cannot be opened: %2; fix: %3</source>
        <translation>il tester su %1 non può essere aperto: %2; rimedio: %3</translation>
    </message>
    <message>
        <source>no tester found: plug the 2751K in, turn it on and select USB&gt;PC</source>
        <translation>nessun tester trovato: collegare il 2751K, accenderlo e selezionare USB&gt;PC</translation>
    </message>
    <message>
        <source>No data has been received! Select USB&gt;PC function in 2751K</source>
        <translation>Nessun dato ricevuto! Selezionare la funzione USB&gt;PC sul 2751K</translation>
    </message>
    <message>
        <source>the tester sent a reply that could not be read: &quot;%1&quot;</source>
        <translation>il tester ha inviato una risposta illeggibile: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>interrupted before the reading was asked for; nothing was changed on the tester</source>
        <translation>interrotto prima di richiedere la lettura; sul tester non è cambiato nulla</translation>
    </message>
    <message>
        <source>No data available ! (the tester holds no such curve)</source>
        <translation>Nessun dato disponibile! (il tester non contiene questa curva)</translation>
    </message>
    <message>
        <source>interrupted before the EEPROM dump was asked for; nothing was changed on the tester</source>
        <translation>interrotto prima di richiedere il dump della EEPROM; sul tester non è cambiato nulla</translation>
    </message>
    <message>
        <source>reading the EEPROM (addresses 0 to %1) ...</source>
        <translation>lettura della EEPROM (indirizzi da 0 a %1) ...</translation>
    </message>
    <message>
        <source> during the download (after sample %1 of %2)</source>
        <translation> durante lo scaricamento (dopo il campione %1 di %2)</translation>
    </message>
    <message>
        <source> during the EEPROM dump</source>
        <translation> durante il dump della EEPROM</translation>
    </message>
    <message>
        <source>the tester was unplugged%1; plug it in again and repeat</source>
        <translation>il tester è stato scollegato%1; ricollegarlo e ripetere</translation>
    </message>
    <message>
        <source>flash: --kept takes a firmware version number (try &apos;vexa2751k flash --help&apos;)</source>
        <translation>flash: --kept richiede un numero di versione del firmware (provare &apos;vexa2751k flash --help&apos;)</translation>
    </message>
    <message>
        <source>The history holds no limits for engine %1: the default limits apply.</source>
        <translation>L&apos;archivio non contiene limiti per il motore %1: si applicano i limiti predefiniti.</translation>
    </message>
    <message>
        <source>the reading could not be kept in the test history (%1): %2 (%3)</source>
        <translation>la lettura non è stata salvata nell&apos;archivio prove (%1): %2 (%3)</translation>
    </message>
    <message>
        <source>%1: %2 %</source>
        <translation>%1: %2 %</translation>
    </message>
    <message>
        <source>%1: not measured</source>
        <translation>%1: non misurato</translation>
    </message>
    <message>
        <source>measures: lowest %1 bar (cylinder %2), highest %3 bar (cylinder %4), spread %5 bar</source>
        <translation>misure: minimo %1 bar (cilindro %2), massimo %3 bar (cilindro %4), differenza %5 bar</translation>
    </message>
    <message>
        <source>share of the highest: %1</source>
        <translation>quota del più alto: %1</translation>
    </message>
    <message>
        <source>measures: peak %1 %2 at sample %3, lowest %4 %2, mean %5 %2, stable level %6 %2 over %7 samples</source>
        <translation>misure: picco %1 %2 al campione %3, minimo %4 %2, media %5 %2, livello stabile %6 %2 per %7 campioni</translation>
    </message>
    <message>
        <source>verdict: %1</source>
        <translation>esito: %1</translation>
    </message>
    <message>
        <source>hint: %1</source>
        <translation>suggerimento: %1</translation>
    </message>
    <message>
        <source>%1: %2 (try &apos;vexa2751k %1 --help&apos;)</source>
        <translation>%1: %2 (provare &apos;vexa2751k %1 --help&apos;)</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 supera i %2 caratteri</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 è vuoto</translation>
    </message>
    <message>
        <source>--mileage takes whole kilometres from 0 to %1, not &apos;%2&apos;</source>
        <translation>--mileage accetta chilometri interi da 0 a %1, non &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1: there is no test history here: HistoryDatabase is not set and %2 does not exist</source>
        <translation>%1: qui non c&apos;è un archivio: HistoryDatabase non è impostato e %2 non esiste</translation>
    </message>
    <message>
        <source>%1: the test history (%2) cannot be opened: %3 (%4)</source>
        <translation>%1: impossibile aprire l&apos;archivio (%2): %3 (%4)</translation>
    </message>
    <message>
        <source>history: the tests cannot be listed: %1 (%2)</source>
        <translation>history: impossibile elencare le prove: %1 (%2)</translation>
    </message>
    <message>
        <source>test %1 is left out: %2</source>
        <translation>la prova %1 è esclusa: %2</translation>
    </message>
    <message>
        <source>history show: there is no test %1 in the history</source>
        <translation>history show: nell&apos;archivio non c&apos;è la prova %1</translation>
    </message>
    <message>
        <source>history show: test %1 cannot be read: %2 (%3)</source>
        <translation>history show: impossibile leggere la prova %1: %2 (%3)</translation>
    </message>
    <message>
        <source>test %1: %2</source>
        <translation>prova %1: %2</translation>
    </message>
    <message>
        <source>taken: %1</source>
        <translation>eseguita: %1</translation>
    </message>
    <message>
        <source>plate: %1</source>
        <translation>targa: %1</translation>
    </message>
    <message>
        <source>VIN: %1</source>
        <translation>VIN: %1</translation>
    </message>
    <message>
        <source>make and model: %1</source>
        <translation>marca e modello: %1</translation>
    </message>
    <message>
        <source>mileage: %1 km</source>
        <translation>chilometraggio: %1 km</translation>
    </message>
    <message>
        <source>customer: %1</source>
        <translation>cliente: %1</translation>
    </message>
    <message>
        <source>engine code: %1</source>
        <translation>codice motore: %1</translation>
    </message>
    <message>
        <source>firmware: %1</source>
        <translation>firmware: %1</translation>
    </message>
    <message>
        <source>cylinder %1: %2 bar</source>
        <translation>cilindro %1: %2 bar</translation>
    </message>
    <message>
        <source>notes: %1</source>
        <translation>note: %1</translation>
    </message>
    <message>
        <source>history copy: --to takes a PostgreSQL address, postgresql://USER:PASSWORD@HOST:PORT/DATABASE (try &apos;vexa2751k history --help&apos;)</source>
        <translation>history copy: --to vuole un indirizzo PostgreSQL, postgresql://UTENTE:PASSWORD@HOST:PORTA/DATABASE (provare &apos;vexa2751k history --help&apos;)</translation>
    </message>
    <message>
        <source>history copy: %1 is the history in use already</source>
        <translation>history copy: %1 è già l&apos;archivio in uso</translation>
    </message>
    <message>
        <source>history copy: %1: %2 (%3)</source>
        <translation>history copy: %1: %2 (%3)</translation>
    </message>
    <message>
        <source>%1 cannot be opened for writing</source>
        <translation>impossibile aprire %1 in scrittura</translation>
    </message>
    <message>
        <source>history copy: %1 already holds %2 tests: nothing was copied (give --merge to add these to them)</source>
        <translation>history copy: %1 contiene già %2 prove: non è stato copiato nulla (usare --merge per aggiungere queste)</translation>
    </message>
    <message>
        <source>the tests of %1 cannot be listed</source>
        <translation>impossibile elencare le prove di %1</translation>
    </message>
    <message>
        <source>the engine limits cannot be read</source>
        <translation>impossibile leggere i limiti motore</translation>
    </message>
    <message>
        <source>the limits of engine %1 cannot be copied</source>
        <translation>impossibile copiare i limiti del motore %1</translation>
    </message>
    <message>
        <source>copying</source>
        <translation>copia</translation>
    </message>
    <message>
        <source>test %1</source>
        <translation>prova %1</translation>
    </message>
    <message>
        <source>test %1 is not copied: %2</source>
        <translation>la prova %1 non viene copiata: %2</translation>
    </message>
    <message>
        <source>test %1 cannot be copied (%2 of %3 are; run the same command with --merge to copy the rest)</source>
        <translation>impossibile copiare la prova %1 (ne sono copiate %2 su %3; ripetere il comando con --merge per copiare le altre)</translation>
    </message>
    <message>
        <source>the reference curves cannot be read</source>
        <translation>impossibile leggere le curve di riferimento</translation>
    </message>
    <message>
        <source>the reference of engine %1 cannot be copied</source>
        <translation>impossibile copiare il riferimento del motore %1</translation>
    </message>
    <message>
        <source>history copy: %1 holds %2 tests after the copy, not %3</source>
        <translation>history copy: dopo la copia %1 contiene %2 prove, non %3</translation>
    </message>
    <message>
        <source>history copy: test %1 and its copy %2 in %3 differ%4</source>
        <translation>history copy: la prova %1 e la sua copia %2 in %3 non coincidono%4</translation>
    </message>
    <message>
        <source>%1 tests were there already and were not copied again.</source>
        <translation>%1 prove c&apos;erano già e non sono state copiate di nuovo.</translation>
    </message>
    <message>
        <source>To use it on this PC, write this line in the [Vexa_2751K] section of %1:</source>
        <translation>Per usarlo su questo PC, scrivere questa riga nella sezione [Vexa_2751K] di %1:</translation>
    </message>
    <message>
        <source>(with the password in place of ****)</source>
        <translation>(con la password al posto di ****)</translation>
    </message>
    <message>
        <source>history copy: %1 damaged tests were not copied</source>
        <translation>history copy: %1 prove danneggiate non sono state copiate</translation>
    </message>
    <message>
        <source>%1: %2 (try &apos;vexa2751k history --help&apos;)</source>
        <translation>%1: %2 (provare &apos;vexa2751k history --help&apos;)</translation>
    </message>
    <message>
        <source>one output only: --json, --csv or --pdf</source>
        <translation>una sola uscita: --json, --csv o --pdf</translation>
    </message>
    <message>
        <source>unexpected argument (the address goes after --to)</source>
        <translation>argomento inatteso (l&apos;indirizzo va dopo --to)</translation>
    </message>
    <message>
        <source>--to is needed</source>
        <translation>serve --to</translation>
    </message>
    <message>
        <source>which test? (its id)</source>
        <translation>quale prova? (il suo numero)</translation>
    </message>
    <message>
        <source>one test only</source>
        <translation>una sola prova</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a test id</source>
        <translation>&apos;%1&apos; non è un numero di prova</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argomento inatteso &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--plate is empty</source>
        <translation>--plate è vuoto</translation>
    </message>
    <message>
        <source>unknown test &apos;%1&apos;: %2</source>
        <translation>prova sconosciuta &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>--layout goes with --pdf</source>
        <translation>--layout va con --pdf</translation>
    </message>
    <message>
        <source>unknown layout &apos;%1&apos;: standard or workshop</source>
        <translation>impaginazione sconosciuta &apos;%1&apos;: standard o workshop</translation>
    </message>
    <message>
        <source>no command given: devices, read, eeprom, flash, update or history (try &apos;vexa2751k --help&apos;)</source>
        <translation>nessun comando indicato: devices, read, eeprom, flash, update o history (provare &apos;vexa2751k --help&apos;)</translation>
    </message>
    <message>
        <source>the vehicles cannot be read</source>
        <translation>impossibile leggere i veicoli</translation>
    </message>
    <message>
        <source>the vehicle %1 cannot be copied</source>
        <translation>impossibile copiare il veicolo %1</translation>
    </message>
    <message>
        <source>history copy: the vehicle %1 and its copy in %2 differ</source>
        <translation>history copy: il veicolo %1 e la sua copia in %2 non coincidono</translation>
    </message>
    <message>
        <source>Copied %1 vehicles and %2 tests (%3 curves checked byte for byte), the limits of %4 engine codes and %5 reference curves to %6.</source>
        <translation>Copiati %1 veicoli e %2 prove (%3 curve verificate byte per byte), i limiti di %4 codici motore e %5 curve di riferimento in %6.</translation>
    </message>
</context>
<context>
    <name>vexa2751k help</name>
    <message>
        <source>Lists every Vexa 2751K present (USB 04d8:f394): its mode (normal, or bootloader for a
firmware update), its device node, and whether this user can open it. When it cannot be
opened, the line says why and gives the exact fix (usually the udev rule that ships with
the program).</source>
        <translation>Elenca ogni Vexa 2751K collegato (USB 04d8:f394): la sua modalità (normale, o bootloader per un
aggiornamento del firmware), il suo nodo di dispositivo e se questo utente può aprirlo. Quando
non si può aprire, la riga dice perché e indica il rimedio esatto (di solito la regola udev
fornita con il programma).</translation>
    </message>
    <message>
        <source>Exit status: 0 when at least one tester can be used, 1 when none is present or none can
be opened, 2 on wrong usage.</source>
        <translation>Stato di uscita: 0 se almeno un tester è utilizzabile, 1 se nessuno è collegato o nessuno si
può aprire, 2 in caso di uso errato.</translation>
    </message>
    <message>
        <source>Writes new firmware (an Intel HEX file such as Vexa2751K.hex) into the tester through its
USB bootloader, as the VexaFlash updater does:</source>
        <translation>Scrive nuovo firmware (un file Intel HEX come Vexa2751K.hex) nel tester tramite il suo
bootloader USB, come fa il programma di aggiornamento VexaFlash:</translation>
    </message>
    <message>
        <source>FILE is loaded and checked first; a file VexaFlash would refuse is refused here too,
before anything is erased.</source>
        <translation>FILE viene prima caricato e controllato; un file che VexaFlash rifiuterebbe viene
rifiutato anche qui, prima di cancellare qualsiasi cosa.</translation>
    </message>
    <message>
        <source>Turn the tester off, then hold its power button until it starts in bootloader mode;
the command waits for it (60 seconds unless --wait says otherwise).</source>
        <translation>Spegnere il tester, poi tenere premuto il tasto di accensione finché non si avvia in
modalità bootloader; il comando lo attende (60 secondi, salvo diversa indicazione di
--wait).</translation>
    </message>
    <message>
        <source>The old program is erased and the new one written, with a progress bar on a
terminal (plain lines otherwise); the tester is reset and &quot;Update finished&quot; ends it.</source>
        <translation>Il vecchio programma viene cancellato e il nuovo scritto, con una barra di avanzamento su
un terminale (righe semplici altrimenti); il tester viene riavviato e &quot;Update finished&quot;
conclude.</translation>
    </message>
    <message>
        <source>options:</source>
        <translation>opzioni:</translation>
    </message>
    <message>
        <source>how long to wait for the tester in bootloader mode (default 60)</source>
        <translation>quanto attendere il tester in modalità bootloader (predefinito 60)</translation>
    </message>
    <message>
        <source>write firmware kept on this computer by an earlier update (the newest, or
VERSION, an older one on purpose), checked again against the maker&apos;s
signature: restores a tester left in bootloader mode without the server</source>
        <translation>scrive il firmware conservato su questo computer da un aggiornamento
precedente (il più recente, o VERSION, uno più vecchio di proposito),
ricontrollato con la firma del produttore: ripristina senza il server un
tester rimasto in modalità bootloader</translation>
    </message>
    <message>
        <source>the workstation&apos;s settings file, for the maker&apos;s key (default: the user&apos;s)</source>
        <translation>il file delle impostazioni della postazione, per la chiave del produttore
(predefinito: quello dell&apos;utente)</translation>
    </message>
    <message>
        <source>Ctrl+C stops at the tester&apos;s next report and says what state the tester is left in.
Exit status: 0 updated, 1 file refused, no tester or update failed, 2 wrong usage.</source>
        <translation>Ctrl+C si ferma al prossimo rapporto del tester e dice in quale stato resta il tester.
Stato di uscita: 0 aggiornato, 1 file rifiutato, nessun tester o aggiornamento non riuscito,
2 uso errato.</translation>
    </message>
    <message>
        <source>usage:</source>
        <translation>uso:</translation>
    </message>
    <message>
        <source>The test history the Vexa_2751K window keeps (the setting HistoryDatabase, or the default
file when it exists).</source>
        <translation>L&apos;archivio delle prove tenuto dalla finestra Vexa_2751K (l&apos;impostazione HistoryDatabase, o il
file predefinito se esiste).</translation>
    </message>
    <message>
        <source>history lists the kept tests, newest first, one line each: id, date and time, test,
plate, customer, summary and verdict.</source>
        <translation>history elenca le prove conservate, dalla più recente, una riga ciascuna: id, data e ora,
prova, targa, cliente, riepilogo ed esito.</translation>
    </message>
    <message>
        <source>only the tests of this vehicle; case, spaces, dashes and accents do
not matter (&quot;1234bcd&quot; finds &quot;1234 BCD&quot;)</source>
        <translation>solo le prove di questo veicolo; maiuscole, spazi, trattini e accenti non
contano (&quot;1234bcd&quot; trova &quot;1234 BCD&quot;)</translation>
    </message>
    <message>
        <source>only this test: petrol, diesel, hp, turbo, fsi or tdi</source>
        <translation>solo questa prova: petrol, diesel, hp, turbo, fsi o tdi</translation>
    </message>
    <message>
        <source>the list as JSON on standard output</source>
        <translation>l&apos;elenco come JSON sullo standard output</translation>
    </message>
    <message>
        <source>the listed tests with every value as CSV, as the window&apos;s &quot;Export&quot; writes them
(comma separated, point decimals)</source>
        <translation>le prove elencate con ogni valore come CSV, come le scrive &quot;Esporta CSV&quot;
nella finestra (separati da virgole, decimali con il punto)</translation>
    </message>
    <message>
        <source>history show ID gives one kept test: its details, values, measures and verdict (the one
made when it was kept).</source>
        <translation>history show ID mostra una prova conservata: dati, valori, misure ed esito (quello
stabilito quando fu conservata).</translation>
    </message>
    <message>
        <source>as JSON on standard output</source>
        <translation>come JSON sullo standard output</translation>
    </message>
    <message>
        <source>as CSV on standard output</source>
        <translation>come CSV sullo standard output</translation>
    </message>
    <message>
        <source>the one-page report, as the window&apos;s &quot;Report&quot; prints it</source>
        <translation>il rapporto di una pagina, come lo stampa &quot;Rapporto&quot; nella finestra</translation>
    </message>
    <message>
        <source>the report&apos;s layout: standard (the test&apos;s own page) or workshop (the
workshop&apos;s details, the vehicle, the values, the verdict and the chart);
the setting ReportLayout when not given</source>
        <translation>l&apos;impaginazione del rapporto: standard (la pagina propria della prova) o
workshop (i dati dell&apos;officina, il veicolo, i valori, l&apos;esito e il
grafico); se non indicata, l&apos;impostazione ReportLayout</translation>
    </message>
    <message>
        <source>history copy copies every vehicle record and kept test (curves, verdicts, engine limits and
reference curves) into a PostgreSQL history, for a workshop whose PCs share one server.
It refuses a database that already holds tests, unless --merge is given: then the tests
there stay, the ones already copied are not copied again, and their engine limits and
references win. Afterwards the counts and every curve, byte for byte, are checked, and it
says the line to write in the settings file. The password is never shown.</source>
        <translation>history copy copia ogni scheda veicolo e ogni prova conservata (curve, esiti, limiti motore e
curve di riferimento) in un archivio PostgreSQL, per un&apos;officina i cui PC condividono un server.
Rifiuta un database che contiene già prove, a meno che non sia dato --merge: allora le prove
presenti restano, quelle già copiate non vengono copiate di nuovo, e i loro limiti motore e
riferimenti prevalgono. Poi vengono controllati i conteggi e ogni curva, byte per byte, e il
comando indica la riga da scrivere nel file delle impostazioni. La password non viene mai
mostrata.</translation>
    </message>
    <message>
        <source>the PostgreSQL history (as the setting HistoryDatabase takes it)</source>
        <translation>l&apos;archivio PostgreSQL (come lo accetta l&apos;impostazione HistoryDatabase)</translation>
    </message>
    <message>
        <source>add to a database that already holds tests</source>
        <translation>aggiungere a un database che contiene già prove</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 no history, no such test, a refused target or a failed copy or
output, 2 wrong usage.</source>
        <translation>Stato di uscita: 0 fatto, 1 nessun archivio, prova inesistente, destinazione rifiutata o copia
o output non riusciti, 2 uso errato.</translation>
    </message>
    <message>
        <source>Reads the test stored in the tester, exactly as &quot;Read data&quot; in the Vexa_2751K window: the
same requests, firmware check, time-outs and messages. TEST is one of</source>
        <translation>Legge la prova memorizzata nel tester, esattamente come &quot;Leggi dati&quot; nella finestra Vexa_2751K:
stesse richieste, controllo del firmware, tempi di attesa e messaggi. TEST è uno tra</translation>
    </message>
    <message>
        <source>Select USB&gt;PC on the tester first.</source>
        <translation>Selezionare prima USB&gt;PC sul tester.</translation>
    </message>
    <message>
        <source>A compression test prints the cylinder lines as the window logs them; a curve prints its
sample count and peak, with a progress bar on a terminal during the download (plain lines
on standard error otherwise). Its measures and verdict follow on standard error: one line
per finding (the rule, the measured value, the limit and where the limit comes from) and
the hints. The JSON output carries them as &quot;measures&quot; and &quot;verdict&quot;.</source>
        <translation>Una prova di compressione stampa le righe dei cilindri come le registra la finestra; una curva
stampa il numero di campioni e il picco, con una barra di avanzamento su un terminale durante
lo scaricamento (righe semplici sullo standard error altrimenti). Misure ed esito seguono sullo
standard error: una riga per ogni riscontro (la regola, il valore misurato, il limite e da dove
viene il limite) e i suggerimenti. L&apos;output JSON li riporta come &quot;measures&quot; e &quot;verdict&quot;.</translation>
    </message>
    <message>
        <source>write the values as CSV (cylinder or sample number, value; point decimals)</source>
        <translation>scrive i valori come CSV (numero di cilindro o di campione, valore;
decimali con il punto)</translation>
    </message>
    <message>
        <source>print the result as JSON on standard output instead of text</source>
        <translation>stampa il risultato come JSON sullo standard output invece del testo</translation>
    </message>
    <message>
        <source>write the one-page report as the window&apos;s &quot;Report&quot; prints it</source>
        <translation>scrive il rapporto di una pagina come lo stampa &quot;Rapporto&quot; nella finestra</translation>
    </message>
    <message>
        <source>judge with the limits and reference the test history holds for this
engine code (the defaults where it holds none); kept with the reading</source>
        <translation>valuta con i limiti e il riferimento che l&apos;archivio ha per questo codice
motore (i valori predefiniti se non ne ha); conservato con la lettura</translation>
    </message>
    <message>
        <source>append every log line (the tester&apos;s replies included) to FILE</source>
        <translation>aggiunge ogni riga del registro (comprese le risposte del tester) a FILE</translation>
    </message>
    <message>
        <source>keep the reading with this vehicle (its registration plate)</source>
        <translation>conserva la lettura con questo veicolo (la sua targa)</translation>
    </message>
    <message>
        <source>the vehicle&apos;s VIN</source>
        <translation>il numero di telaio (VIN) del veicolo</translation>
    </message>
    <message>
        <source>the customer&apos;s name</source>
        <translation>il nome del cliente</translation>
    </message>
    <message>
        <source>the mileage at this test, whole kilometres
(texts up to 200 characters; see &apos;vexa2751k history --help&apos;)</source>
        <translation>il chilometraggio a questa prova, in chilometri interi (testi fino a 200
caratteri; vedere &apos;vexa2751k history --help&apos;)</translation>
    </message>
    <message>
        <source>Ctrl+C during a curve download stops it at the tester&apos;s next report.
Exit status (about the reading, never the verdict): 0 read, 1 no tester, no reply, no data, refused by the firmware or
interrupted, 2 wrong usage.</source>
        <translation>Ctrl+C durante lo scaricamento di una curva lo ferma al prossimo rapporto del tester.
Stato di uscita (sulla lettura, mai sull&apos;esito): 0 letto, 1 nessun tester, nessuna risposta,
nessun dato, rifiutato dal firmware o interrotto, 2 uso errato.</translation>
    </message>
    <message>
        <source>Service dump of the tester&apos;s EEPROM, as &quot;Read EEPROM&quot; in the window: addresses 0 to 2200,
one line each (&quot;17 =   255&quot;), 2,201 lines on standard output or in FILE.</source>
        <translation>Dump di servizio della EEPROM del tester, come &quot;Leggi EEPROM&quot; nella finestra: indirizzi da 0 a
2200, una riga ciascuno (&quot;17 =   255&quot;), 2201 righe sullo standard output o in FILE.</translation>
    </message>
    <message>
        <source>write the lines to FILE instead of standard output</source>
        <translation>scrive le righe in FILE invece che sullo standard output</translation>
    </message>
    <message>
        <source>Ctrl+C stops the dump at the tester&apos;s next report.
Exit status: 0 dumped, 1 no tester, no reply or interrupted, 2 wrong usage.</source>
        <translation>Ctrl+C ferma il dump al prossimo rapporto del tester.
Stato di uscita: 0 letto, 1 nessun tester, nessuna risposta o interrotto, 2 uso errato.</translation>
    </message>
    <message>
        <source>The Vexa 2751K pressure tester from the command line, built on the same code as the
Vexa_2751K window and the VexaFlash updater.</source>
        <translation>Il tester di pressione Vexa 2751K dalla riga di comando, costruito sullo stesso codice della
finestra Vexa_2751K e del programma di aggiornamento VexaFlash.</translation>
    </message>
    <message>
        <source>commands:</source>
        <translation>comandi:</translation>
    </message>
    <message>
        <source>list the testers present, their mode and whether they can be opened</source>
        <translation>elenca i tester collegati, la loro modalità e se si possono aprire</translation>
    </message>
    <message>
        <source>read a test from the tester: petrol, diesel, hp, turbo, fsi or tdi</source>
        <translation>legge una prova dal tester: petrol, diesel, hp, turbo, fsi o tdi</translation>
    </message>
    <message>
        <source>service dump of the tester&apos;s EEPROM (2,201 lines)</source>
        <translation>dump di servizio della EEPROM del tester (2201 righe)</translation>
    </message>
    <message>
        <source>write new firmware (Intel HEX) through the tester&apos;s bootloader</source>
        <translation>scrive nuovo firmware (Intel HEX) tramite il bootloader del tester</translation>
    </message>
    <message>
        <source>what is newer on the update server or in a folder; update from a folder</source>
        <translation>le novità sul server degli aggiornamenti o in una cartella;
aggiorna da una cartella</translation>
    </message>
    <message>
        <source>the kept tests, newest first (of one vehicle)</source>
        <translation>le prove conservate, dalla più recente (di un veicolo)</translation>
    </message>
    <message>
        <source>one kept test: details, values, verdict; as JSON, CSV or PDF</source>
        <translation>una prova conservata: dati, valori, esito; come JSON, CSV o PDF</translation>
    </message>
    <message>
        <source>copy the history onto a shared PostgreSQL server</source>
        <translation>copia l&apos;archivio su un server PostgreSQL condiviso</translation>
    </message>
    <message>
        <source>this text; &apos;vexa2751k COMMAND --help&apos; describes one command</source>
        <translation>questo testo; &apos;vexa2751k COMMAND --help&apos; descrive un comando</translation>
    </message>
    <message>
        <source>print the program&apos;s name and version</source>
        <translation>stampa il nome e la versione del programma</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 refused input or failed operation, 2 wrong usage.
Errors go to standard error as one line. Ctrl+C stops a download or a flash at the
tester&apos;s next report and says what state the tester is in.
The environment variable VEXA_HID_SOCKET_DIR selects emulated testers (see the README).</source>
        <translation>Stato di uscita: 0 riuscito, 1 input rifiutato o operazione non riuscita, 2 uso errato.
Gli errori vanno sullo standard error in una riga. Ctrl+C ferma uno scaricamento o una
programmazione al prossimo rapporto del tester e dice in quale stato è il tester.
La variabile d&apos;ambiente VEXA_HID_SOCKET_DIR sceglie tester emulati (vedere il README).</translation>
    </message>
    <message>
        <source>say what the update server (or, with --from, the folder) offers that is
newer, and change nothing</source>
        <translation>dice cosa offre di più recente il server degli aggiornamenti (o, con
--from, la cartella) e non cambia nulla</translation>
    </message>
    <message>
        <source>take the update from DIR, a folder (a USB stick, say) holding the files the
server offers: version.ini, Vexa_2751K, VexaFlash, Vexa2751K.hex and their
.minisig signatures. Every file gets the checks of the online update (the
maker&apos;s signature bound to its name and version, its size, newer only).
A newer program is put in place as the window does when it ends; newer
firmware is kept in the user&apos;s data folder for &apos;vexa2751k flash --kept&apos;.</source>
        <translation>prende l&apos;aggiornamento da DIR, una cartella (una chiavetta USB, per
esempio) con i file offerti dal server: version.ini, Vexa_2751K, VexaFlash,
Vexa2751K.hex e le loro firme .minisig. Ogni file passa i controlli
dell&apos;aggiornamento online (la firma del produttore legata a nome e
versione, la dimensione, solo più recenti). Un programma più recente viene
installato come fa la finestra alla chiusura; il firmware più recente viene
conservato nella cartella dati dell&apos;utente per &apos;vexa2751k flash --kept&apos;.</translation>
    </message>
    <message>
        <source>put the previous program (Vexa_2751K_old, checked against the signature kept
when it was replaced) back in place; the version left is not fetched again
by the automatic update. An installed package goes back with the package
manager instead, as the message says.</source>
        <translation>rimette al suo posto il programma precedente (Vexa_2751K_old, controllato
con la firma conservata quando fu sostituito); la versione lasciata non
viene riscaricata dall&apos;aggiornamento automatico. Un pacchetto installato
torna indietro con il gestore dei pacchetti, come dice il messaggio.</translation>
    </message>
    <message>
        <source>the workstation&apos;s settings file (default: the user&apos;s)</source>
        <translation>il file delle impostazioni della postazione (predefinito: quello
dell&apos;utente)</translation>
    </message>
    <message>
        <source>append the update&apos;s log lines to FILE</source>
        <translation>aggiunge le righe del registro dell&apos;aggiornamento a FILE</translation>
    </message>
    <message>
        <source>What changes (or would change) goes to standard output, one line each; a refused file is an
error line. Exit status: 0 done or nothing newer, 1 a file refused or a change that cannot be
made, 2 wrong usage.</source>
        <translation>Ciò che cambia (o cambierebbe) va sullo standard output, una riga ciascuno; un file rifiutato
è una riga di errore. Stato di uscita: 0 fatto o niente di più recente, 1 un file rifiutato o
una modifica impossibile, 2 uso errato.</translation>
    </message>
</context>
<context>
    <name>vexa::history::HistoryBackup</name>
    <message>
        <source>there is no history file to copy yet.</source>
        <translation>non c&apos;è ancora nessun file di archivio da copiare.</translation>
    </message>
    <message>
        <source>the copy cannot be written in that folder.</source>
        <translation>impossibile scrivere la copia in quella cartella.</translation>
    </message>
    <message>
        <source>the copy could not be written completely.</source>
        <translation>la copia non è stata scritta per intero.</translation>
    </message>
    <message>
        <source>the file is not a copy of a test history.</source>
        <translation>il file non è una copia di un archivio di prove.</translation>
    </message>
    <message>
        <source>the file could not be found.</source>
        <translation>file non trovato.</translation>
    </message>
    <message>
        <source>the copy is damaged.</source>
        <translation>la copia è danneggiata.</translation>
    </message>
    <message>
        <source>the copy was made by a newer version of this program.</source>
        <translation>la copia è stata creata da una versione più recente di questo programma.</translation>
    </message>
    <message>
        <source>test %1 of the copy cannot be read.</source>
        <translation>la prova %1 della copia non è leggibile.</translation>
    </message>
    <message>
        <source>the history&apos;s folder takes no changes.</source>
        <translation>la cartella dell&apos;archivio non accetta modifiche.</translation>
    </message>
    <message>
        <source>the restored history did not hold every test of the copy.</source>
        <translation>l&apos;archivio ripristinato non contiene tutte le prove della copia.</translation>
    </message>
    <message>
        <source>the folder of the daily copies cannot be made.</source>
        <translation>impossibile creare la cartella delle copie giornaliere.</translation>
    </message>
    <message>
        <source>the check of the copy was cancelled.</source>
        <translation>la verifica della copia è stata annullata.</translation>
    </message>
</context>
<context>
    <name>vexa::history::HistoryModel</name>
    <message>
        <source>unknown date</source>
        <translation>data sconosciuta</translation>
    </message>
    <message>
        <source>unknown test</source>
        <translation>prova sconosciuta</translation>
    </message>
</context>
<context>
    <name>vexa::history::HistoryStore</name>
    <message>
        <source>its kind of test is not known</source>
        <translation>il suo tipo di prova è sconosciuto</translation>
    </message>
    <message>
        <source>its date is impossible</source>
        <translation>la sua data è impossibile</translation>
    </message>
    <message>
        <source>a cylinder&apos;s value is beyond what a tester sends</source>
        <translation>il valore di un cilindro supera ciò che un tester invia</translation>
    </message>
    <message>
        <source>its number of samples is impossible</source>
        <translation>il suo numero di campioni è impossibile</translation>
    </message>
    <message>
        <source>the test is damaged: %1.</source>
        <translation>la prova è danneggiata: %1.</translation>
    </message>
    <message>
        <source>its peak is beyond what a tester sends</source>
        <translation>il suo picco supera ciò che un tester invia</translation>
    </message>
    <message>
        <source>its curve is missing</source>
        <translation>manca la sua curva</translation>
    </message>
    <message>
        <source>its curve does not match its number of samples</source>
        <translation>la sua curva non corrisponde al suo numero di campioni</translation>
    </message>
    <message>
        <source>a sample is beyond what a tester sends</source>
        <translation>un campione supera ciò che un tester invia</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>danneggiata: %1</translation>
    </message>
    <message>
        <source>the history&apos;s database could not be reached.</source>
        <translation>impossibile raggiungere il database dell&apos;archivio.</translation>
    </message>
    <message>
        <source>the history is in use by another program and could not be written in time.</source>
        <translation>l&apos;archivio è in uso da un altro programma e non è stato possibile scriverlo in tempo.</translation>
    </message>
    <message>
        <source>the history can only be read (its file or its server takes no changes).</source>
        <translation>l&apos;archivio è di sola lettura (il suo file o il suo server non accetta modifiche).</translation>
    </message>
    <message>
        <source>there is no room left for the history.</source>
        <translation>non c&apos;è più spazio per l&apos;archivio.</translation>
    </message>
    <message>
        <source>the history&apos;s database is damaged.</source>
        <translation>il database dell&apos;archivio è danneggiato.</translation>
    </message>
    <message>
        <source>the history was made by a newer version of this program, so it is only shown, not changed.</source>
        <translation>l&apos;archivio è stato creato da una versione più recente di questo programma, quindi viene solo mostrato, non modificato.</translation>
    </message>
    <message>
        <source>the history&apos;s database reported a fault.</source>
        <translation>il database dell&apos;archivio ha segnalato un errore.</translation>
    </message>
    <message>
        <source>limits need an engine code.</source>
        <translation>i limiti richiedono un codice motore.</translation>
    </message>
    <message>
        <source>that test is not in the history.</source>
        <translation>quella prova non è nell&apos;archivio.</translation>
    </message>
    <message>
        <source>only a kept curve can be a reference.</source>
        <translation>solo una curva salvata può essere un riferimento.</translation>
    </message>
    <message>
        <source>a reference needs the vehicle&apos;s engine code.</source>
        <translation>un riferimento richiede il codice motore del veicolo.</translation>
    </message>
    <message>
        <source>a vehicle needs a plate or a VIN.</source>
        <translation>un veicolo richiede una targa o un numero di telaio (VIN).</translation>
    </message>
    <message>
        <source>another vehicle has the plate %1.</source>
        <translation>un altro veicolo ha già la targa %1.</translation>
    </message>
    <message>
        <source>that vehicle is not in the history.</source>
        <translation>quel veicolo non è nell&apos;archivio.</translation>
    </message>
    <message>
        <source>the history&apos;s database server could not be verified: its certificate does not match the server&apos;s name or the CA certificate (sslmode and sslrootcert in HistoryDatabase).</source>
        <translation>impossibile verificare il server del database dello storico: il suo certificato non corrisponde al nome del server o al certificato della CA (sslmode e sslrootcert in HistoryDatabase).</translation>
    </message>
    <message>
        <source>another vehicle without a plate has the VIN %1.</source>
        <translation>un altro veicolo senza targa ha il VIN %1.</translation>
    </message>
</context>
<context>
    <name>vexa::measurements</name>
    <message>
        <source>%1: the lowest peak is above the highest.</source>
        <translation>%1: il picco minimo è superiore al massimo.</translation>
    </message>
    <message>
        <source>%1: the lowest stable level is above the highest.</source>
        <translation>%1: il livello stabile minimo è superiore al massimo.</translation>
    </message>
</context>
<context>
    <name>vexa::measurements::CurveChart</name>
    <message>
        <source>Drag a frame from top left to bottom right to zoom in.
Double-click, right-click or press Esc to see the whole curve again.</source>
        <translation>Trascinare un riquadro dall&apos;alto a sinistra in basso a destra per ingrandire.
Doppio clic, clic destro o Esc per rivedere l&apos;intera curva.</translation>
    </message>
    <message>
        <source>Sample %1: %2</source>
        <translation>Campione %1: %2</translation>
    </message>
    <message>
        <source>Peak %1</source>
        <translation>Picco %1</translation>
    </message>
</context>
<context>
    <name>vexa::reports::OutputOptionsDialog</name>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Long side</source>
        <translation>Lato lungo</translation>
    </message>
    <message>
        <source>Short side</source>
        <translation>Lato corto</translation>
    </message>
    <message>
        <source>Send report to</source>
        <translation>Invia rapporto a</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Stampante</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Default printer</source>
        <translation>Stampante predefinita</translation>
    </message>
    <message>
        <source>Preview Setup</source>
        <translation>Impostazioni anteprima</translation>
    </message>
    <message>
        <source>Zoom (%):</source>
        <translation>Zoom (%):</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>&amp;Anteprima</translation>
    </message>
    <message>
        <source>P&amp;rinter</source>
        <translation>&amp;Stampante</translation>
    </message>
    <message>
        <source>Printer &amp;Setup...</source>
        <translation>&amp;Impostazioni stampante...</translation>
    </message>
    <message>
        <source>&amp;Copies:</source>
        <translation>&amp;Copie:</translation>
    </message>
    <message>
        <source>C&amp;ollate</source>
        <translation>Fascic&amp;ola</translation>
    </message>
    <message>
        <source>&amp;Duplex:</source>
        <translation>Fronte/&amp;retro:</translation>
    </message>
    <message>
        <source>Preview Se&amp;tup...</source>
        <translation>Impostazioni ante&amp;prima...</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapporto</translation>
    </message>
    <message>
        <source>Standard report</source>
        <translation>Rapporto standard</translation>
    </message>
    <message>
        <source>Workshop report</source>
        <translation>Rapporto dell&apos;officina</translation>
    </message>
    <message>
        <source>&amp;Layout:</source>
        <translation>&amp;Modello:</translation>
    </message>
</context>
<context>
    <name>vexa::reports::ReportPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Salva...</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Whole page</source>
        <translation>Pagina intera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Salva rapporto</translation>
    </message>
</context>
<context>
    <name>vexa::session::TesterSession</name>
    <message>
        <source>the tester did not answer for %1 seconds</source>
        <translation>il tester non ha risposto per %1 secondi</translation>
    </message>
    <message>
        <source>for %1 seconds the tester sent only replies that could not be used (%2, the last: %3)</source>
        <translation>per %1 secondi il tester ha inviato solo risposte inutilizzabili (%2, l&apos;ultima: %3)</translation>
    </message>
    <message>
        <source>1 reply</source>
        <translation>1 risposta</translation>
    </message>
    <message>
        <source>%1 replies</source>
        <translation>%1 risposte</translation>
    </message>
</context>
<context>
    <name>vexa::settings</name>
    <message>
        <source>No keyring of the desktop answered, so the passwords stay in the settings file &quot;%1&quot;, which only your user can read.

When a keyring (such as GNOME Keyring) runs, they move into it at the next start.</source>
        <translation>Nessun portachiavi del desktop ha risposto, quindi le password restano nel file delle impostazioni «%1», leggibile solo dal tuo utente.

Quando un portachiavi (per esempio GNOME Keyring) è attivo, vi verranno spostate al prossimo avvio.</translation>
    </message>
</context>
<context>
    <name>vexa::update::KeptFirmware</name>
    <message>
        <source>no firmware is kept</source>
        <translation>nessun firmware è conservato</translation>
    </message>
    <message>
        <source>no firmware %1 is kept</source>
        <translation>nessun firmware %1 è conservato</translation>
    </message>
    <message>
        <source>the kept firmware %1 could not be verified (%2)</source>
        <translation>impossibile verificare il firmware conservato %1 (%2)</translation>
    </message>
</context>
<context>
    <name>vexa::update::UpdateSource</name>
    <message>
        <source>the signature file is missing in the folder</source>
        <translation>manca il file di firma nella cartella</translation>
    </message>
    <message>
        <source>the signature file is not one</source>
        <translation>il file di firma non è una firma</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>impossibile scrivere %1</translation>
    </message>
    <message>
        <source>larger than its limit of %1 bytes</source>
        <translation>più grande del suo limite di %1 byte</translation>
    </message>
    <message>
        <source>cannot store %1</source>
        <translation>impossibile salvare %1</translation>
    </message>
</context>
<context>
    <name>vexa::update::Updater</name>
    <message>
        <source>Transfer timed out</source>
        <translation>Tempo di trasferimento scaduto</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be verified (%2) and has been deleted.</source>
        <translation>Impossibile verificare il file &quot;%1&quot; (%2); è stato eliminato.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be verified (%2); it could not be deleted and is not used.</source>
        <translation>Impossibile verificare il file &quot;%1&quot; (%2); non è stato possibile eliminarlo e non viene usato.</translation>
    </message>
    <message>
        <source>The update server could not be reached over a verified encrypted connection (TLS): %1.
Nothing was downloaded.</source>
        <translation>Impossibile raggiungere il server degli aggiornamenti con una connessione cifrata verificata (TLS): %1.
Non è stato scaricato nulla.</translation>
    </message>
    <message>
        <source>Version %1 of Vexa_2751K is available, but this program cannot update itself: its folder &quot;%2&quot; cannot be written.

If the program was installed as a package, install the newer package (with your system&apos;s package manager or software centre). Otherwise ask whoever installed it to put the new version in place.</source>
        <translation>La versione %1 di Vexa_2751K è disponibile, ma questo programma non può aggiornarsi da solo: la sua cartella &quot;%2&quot; non è scrivibile.

Se il programma è stato installato come pacchetto, installare il pacchetto più recente (con il gestore dei pacchetti o il centro software del sistema). Altrimenti chiedere a chi lo ha installato di mettere al suo posto la nuova versione.</translation>
    </message>
    <message>
        <source>New firmware for 2751K has been found,<byte value="xd"/>
press OK to update.</source>
        <translation>È stato trovato un nuovo firmware per il 2751K,<byte value="xd"/>
premere OK per aggiornare.</translation>
    </message>
    <message>
        <source>This program was installed as a package: its folder &quot;%1&quot; cannot be written. Go back to the previous version with your system&apos;s package manager (for example: sudo apt-get install vexa-2751k=VERSION).</source>
        <translation>Questo programma è stato installato come pacchetto: la sua cartella &quot;%1&quot; non è scrivibile. Tornare alla versione precedente con il gestore di pacchetti del sistema (per esempio: sudo apt-get install vexa-2751k=VERSION).</translation>
    </message>
    <message>
        <source>There is no previous version (%1) in &quot;%2&quot;.</source>
        <translation>Non c&apos;è una versione precedente (%1) in &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The previous version has no kept signature, so it cannot be checked; it is not put back.</source>
        <translation>La versione precedente non ha una firma conservata, quindi non può essere verificata; non viene ripristinata.</translation>
    </message>
    <message>
        <source>The previous version does not match its kept signature (%1); it is not put back.</source>
        <translation>La versione precedente non corrisponde alla sua firma conservata (%1); non viene ripristinata.</translation>
    </message>
    <message>
        <source>Version %1 of Vexa_2751K is put back when the program ends.</source>
        <translation>La versione %1 di Vexa_2751K viene ripristinata alla chiusura del programma.</translation>
    </message>
    <message>
        <source>First keep a copy of the tester&apos;s EEPROM</source>
        <translation>Conserva prima una copia della EEPROM del tester</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Aggiornamento del firmware</translation>
    </message>
    <message>
        <source>The tester&apos;s EEPROM could not be read and kept, so its state before the update is not on record.

Update the firmware anyway?</source>
        <translation>Non è stato possibile leggere e conservare la EEPROM del tester, quindi il suo stato prima dell&apos;aggiornamento non resta registrato.

Aggiornare comunque il firmware?</translation>
    </message>
</context>
</TS>
