<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
        <translation>se puede abrir</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>busy</source>
        <translation>ocupado</translation>
    </message>
    <message>
        <source>gone</source>
        <translation>desaparecido</translation>
    </message>
    <message>
        <source>impossible report length</source>
        <translation>longitud de informe imposible</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>no se puede abrir</translation>
    </message>
    <message>
        <source>Then unplug the tester and plug it in again.</source>
        <translation>Después desconecte el comprobador y vuelva a conectarlo.</translation>
    </message>
    <message>
        <source>The udev rule %1 is installed but was not in force when the tester was plugged in. Run:
    %2
%3
If it still fails, log in at the computer itself (the rule lets the local user open the tester).</source>
        <translation>La regla udev %1 está instalada, pero no estaba activa cuando se conectó el comprobador. Ejecute:
    %2
%3
Si sigue fallando, inicie sesión en el propio ordenador (la regla permite abrir el comprobador al usuario local).</translation>
    </message>
    <message>
        <source>The package installs the rule as %1; in the program&apos;s source tree it is %2 (run the command in the folder that holds it).</source>
        <translation>El paquete instala la regla como %1; en el árbol de fuentes del programa es %2 (ejecute la orden en la carpeta que la contiene).</translation>
    </message>
    <message>
        <source>The rule is %1.</source>
        <translation>La regla es %1.</translation>
    </message>
    <message>
        <source>Linux lets only the administrator open the tester until the udev rule that comes with the program is installed. %1 Run:
    %2
%3</source>
        <translation>Linux solo permite abrir el comprobador al administrador hasta que se instale la regla udev que acompaña al programa. %1 Ejecute:
    %2
%3</translation>
    </message>
    <message>
        <source>Another program holds the tester: close it (the updater VexaFlash, or a second copy of this program).
%1</source>
        <translation>Otro programa tiene ocupado el comprobador: ciérrelo (el actualizador VexaFlash o una segunda copia de este programa).
%1</translation>
    </message>
    <message>
        <source>The tester left while it was being opened. Plug it in again.</source>
        <translation>El comprobador se desconectó mientras se abría. Vuelva a conectarlo.</translation>
    </message>
    <message>
        <source>The device says its reports are longer than a USB HID report can be: it is not a working 2751K tester and is not used.</source>
        <translation>El dispositivo indica informes más largos de lo que permite un informe USB HID: no es un comprobador 2751K operativo y no se utiliza.</translation>
    </message>
    <message>
        <source>Unplug the tester and plug it in again. If it happens again, try another USB port or cable.</source>
        <translation>Desconecte el comprobador y vuelva a conectarlo. Si vuelve a ocurrir, pruebe otro puerto o cable USB.</translation>
    </message>
    <message>
        <source>%1 was found but cannot be opened: %2.</source>
        <translation>%1 se ha encontrado, pero no se puede abrir: %2.</translation>
    </message>
</context>
<context>
    <name>Diagnosis</name>
    <message>
        <source>reference: test %1 of %2</source>
        <translation>referencia: prueba %1 del %2</translation>
    </message>
    <message>
        <source>no verdict</source>
        <translation>sin diagnóstico</translation>
    </message>
    <message>
        <source>good</source>
        <translation>bien</translation>
    </message>
    <message>
        <source>check</source>
        <translation>revisar</translation>
    </message>
    <message>
        <source>fault</source>
        <translation>avería</translation>
    </message>
    <message>
        <source>lowest cylinder at least %1 %2</source>
        <translation>cilindro más bajo al menos %1 %2</translation>
    </message>
    <message>
        <source>lowest cylinder at least %1 % of the highest</source>
        <translation>cilindro más bajo al menos el %1 % del más alto</translation>
    </message>
    <message>
        <source>cylinders at most %1 %2 apart</source>
        <translation>diferencia entre cilindros como máximo %1 %2</translation>
    </message>
    <message>
        <source>peak at least %1 %2</source>
        <translation>pico al menos %1 %2</translation>
    </message>
    <message>
        <source>peak at most %1 %2</source>
        <translation>pico como máximo %1 %2</translation>
    </message>
    <message>
        <source>stable level at least %1 %2</source>
        <translation>nivel estable al menos %1 %2</translation>
    </message>
    <message>
        <source>stable level at most %1 %2</source>
        <translation>nivel estable como máximo %1 %2</translation>
    </message>
    <message>
        <source>peak within ±%1 % of the reference&apos;s %2</source>
        <translation>pico dentro de ±%1 % del %2 de la referencia</translation>
    </message>
    <message>
        <source>stable level within ±%1 % of the reference&apos;s %2</source>
        <translation>nivel estable dentro de ±%1 % del %2 de la referencia</translation>
    </message>
    <message>
        <source>check: %1</source>
        <translation>revisar: %1</translation>
    </message>
    <message>
        <source>fault: %1</source>
        <translation>avería: %1</translation>
    </message>
    <message>
        <source>%1 away</source>
        <translation>%1 de desviación</translation>
    </message>
    <message>
        <source>cylinder %1</source>
        <translation>cilindro %1</translation>
    </message>
    <message>
        <source>cylinders %1</source>
        <translation>cilindros %1</translation>
    </message>
    <message>
        <source>%1: %2; measured %3; limit from %4</source>
        <translation>%1: %2; medido %3; límite según %4</translation>
    </message>
    <message>
        <source>Cylinder %1: try a wet test (a little oil in the cylinder, then measure again): a rise points at the rings, no rise at the valves.</source>
        <translation>Cilindro %1: haga una prueba húmeda (un poco de aceite en el cilindro y vuelva a medir): si sube, apunta a los segmentos; si no sube, a las válvulas.</translation>
    </message>
    <message>
        <source>Cylinder %1: on a diesel a wet test is not advised (oil can damage the engine and the result is not conclusive); look at the valves, the rings and the injector seal instead.</source>
        <translation>Cilindro %1: en un diésel no se aconseja la prueba húmeda (el aceite puede dañar el motor y el resultado no es concluyente); revise en su lugar las válvulas, los segmentos y la junta del inyector.</translation>
    </message>
    <message>
        <source>Cylinders %1 are neighbours and both low: check the head gasket between them.</source>
        <translation>Los cilindros %1 son contiguos y ambos bajos: revise la junta de culata entre ellos.</translation>
    </message>
    <message>
        <source>engine limits for %1</source>
        <translation>límites del motor %1</translation>
    </message>
    <message>
        <source>default: petrol service-manual minimums run from 6,9 to 10,8 bar</source>
        <translation>por defecto: los mínimos de los manuales de taller de gasolina van de 6,9 a 10,8 bar</translation>
    </message>
    <message>
        <source>default: diesel service-manual limits run from 18 to 24 bar</source>
        <translation>por defecto: los límites de los manuales de taller diésel van de 18 a 24 bar</translation>
    </message>
    <message>
        <source>default: manuals ask 70 to 75 % of the highest; check at CompressionWarnPercent (%1 %)</source>
        <translation>por defecto: los manuales piden del 70 al 75 % del más alto; revisar a partir de CompressionWarnPercent (%1 %)</translation>
    </message>
    <message>
        <source>default: manuals allow 1 to 3 bar between cylinders; within 10 % is good practice</source>
        <translation>por defecto: los manuales admiten de 1 a 3 bar entre cilindros; dentro del 10 % es buena práctica</translation>
    </message>
    <message>
        <source>default: diesel manuals allow 2 to 3 bar between cylinders</source>
        <translation>por defecto: los manuales diésel admiten de 2 a 3 bar entre cilindros</translation>
    </message>
</context>
<context>
    <name>DiagnosisPanel</name>
    <message>
        <source>Verdict: %1</source>
        <translation>Diagnóstico: %1</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Consejo: %1</translation>
    </message>
    <message numerus="yes">
        <source>Every rule met (%n rule(s) applied).</source>
        <translation>
            <numerusform>Se cumple la regla (%n regla aplicada).</numerusform>
            <numerusform>Se cumplen todas las reglas (%n reglas aplicadas).</numerusform>
        </translation>
    </message>
    <message>
        <source>Cyl # %1</source>
        <translation>Cil. n.º %1</translation>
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
        <translation>no medido</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <source>No cylinder was measured.</source>
        <translation>No se midió ningún cilindro.</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Pico</translation>
    </message>
    <message>
        <source>#%1</source>
        <translation>#%1</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Stable level</source>
        <translation>Nivel estable</translation>
    </message>
    <message>
        <source>Stable for</source>
        <translation>Estable durante</translation>
    </message>
    <message numerus="yes">
        <source>%n sample(s)</source>
        <translation>
            <numerusform>%n muestra</numerusform>
            <numerusform>%n muestras</numerusform>
        </translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Muestras</translation>
    </message>
    <message>
        <source>No rule applies: a curve is judged by the limits or the reference curve of the vehicle&apos;s engine code (see the history).</source>
        <translation>No se aplica ninguna regla: una curva se juzga por los límites o la curva de referencia del código de motor del vehículo (vea el historial).</translation>
    </message>
</context>
<context>
    <name>EngineLimitsDialog</name>
    <message>
        <source>not set</source>
        <translation>sin fijar</translation>
    </message>
    <message>
        <source>Engine limits</source>
        <translation>Límites del motor</translation>
    </message>
    <message>
        <source>Compression (bar)</source>
        <translation>Compresión (bar)</translation>
    </message>
    <message>
        <source>Lowest cylinder</source>
        <translation>Cilindro más bajo</translation>
    </message>
    <message>
        <source>Highest minus lowest</source>
        <translation>Más alto menos más bajo</translation>
    </message>
    <message>
        <source>Lowest &amp;cylinder at least</source>
        <translation>&amp;Cilindro más bajo, como mínimo</translation>
    </message>
    <message>
        <source>Highest minus lowest at &amp;most</source>
        <translation>Más alto menos más bajo, como &amp;máximo</translation>
    </message>
    <message>
        <source>Curves (in the test&apos;s unit)</source>
        <translation>Curvas (en la unidad de la prueba)</translation>
    </message>
    <message>
        <source>Peak at least</source>
        <translation>Pico mínimo</translation>
    </message>
    <message>
        <source>Peak at most</source>
        <translation>Pico máximo</translation>
    </message>
    <message>
        <source>Stable level at least</source>
        <translation>Nivel estable mínimo</translation>
    </message>
    <message>
        <source>Stable level at most</source>
        <translation>Nivel estable máximo</translation>
    </message>
    <message>
        <source>Empty fields keep the default rules. A test keeps the verdict it was given; new limits judge the readings to come.</source>
        <translation>Los campos vacíos mantienen las reglas por defecto. Una prueba conserva el diagnóstico que recibió; los nuevos límites juzgan las lecturas que vengan.</translation>
    </message>
    <message>
        <source>&amp;Engine code</source>
        <translation>Código de mo&amp;tor</translation>
    </message>
    <message>
        <source>Give the engine code these limits are for.</source>
        <translation>Indique el código de motor al que corresponden estos límites.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a limit (a number from 0 to 9999, or empty).</source>
        <translation>%1: «%2» no es un límite (un número de 0 a 9999, o vacío).</translation>
    </message>
    <message>
        <source>The limits were not kept: %1</source>
        <translation>Los límites no se guardaron: %1</translation>
    </message>
    <message>
        <source>Reading the limits ...</source>
        <translation>Leyendo los límites ...</translation>
    </message>
    <message>
        <source>The limits could not be read: %1</source>
        <translation>No se pudieron leer los límites: %1</translation>
    </message>
    <message>
        <source>Saving the limits ...</source>
        <translation>Guardando los límites ...</translation>
    </message>
</context>
<context>
    <name>FlashSequence</name>
    <message>
        <source>the tester did not answer in time</source>
        <translation>el comprobador no respondió a tiempo</translation>
    </message>
    <message>
        <source>the connection to the tester was lost during the update</source>
        <translation>se perdió la conexión con el comprobador durante la actualización</translation>
    </message>
</context>
<context>
    <name>HistoryForm</name>
    <message>
        <source>no vehicle</source>
        <translation>sin vehículo</translation>
    </message>
    <message>
        <source>Compare tests</source>
        <translation>Comparar pruebas</translation>
    </message>
    <message>
        <source>Select two or more tests of one sort: compression tests, or curves of one kind.</source>
        <translation>Seleccione dos o más pruebas del mismo tipo: pruebas de compresión o curvas de una misma clase.</translation>
    </message>
    <message>
        <source>Compression (bar)</source>
        <translation>Compresión (bar)</translation>
    </message>
    <message>
        <source>Pressure curves (%1)</source>
        <translation>Curvas de presión (%1)</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Muestra</translation>
    </message>
    <message>
        <source>Test history</source>
        <translation>Historial de pruebas</translation>
    </message>
    <message>
        <source>Search plate, customer, notes</source>
        <translation>Buscar matrícula, cliente, notas</translation>
    </message>
    <message>
        <source>All tests</source>
        <translation>Todas las pruebas</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>The history cannot be shown: %1</source>
        <translation>No se puede mostrar el historial: %1</translation>
    </message>
    <message>
        <source>Shown read-only: %1</source>
        <translation>Solo lectura: %1</translation>
    </message>
    <message>
        <source>Shared history on %1</source>
        <translation>Historial compartido en %1</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>No se puede leer el historial: %1</translation>
    </message>
    <message>
        <source>This test cannot be read: %1</source>
        <translation>No se puede leer esta prueba: %1</translation>
    </message>
    <message>
        <source>it is gone.</source>
        <translation>ya no existe.</translation>
    </message>
    <message>
        <source>%1, %2 (tester firmware %3, program %4)</source>
        <translation>%1, %2 (firmware del comprobador %3, programa %4)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Compression analysis&lt;/b&gt; (each cylinder against the highest; below %1 % is flagged)</source>
        <translation>&lt;b&gt;Análisis de compresión&lt;/b&gt; (cada cilindro frente al más alto; se marca por debajo del %1 %)</translation>
    </message>
    <message>
        <source>Cyl # %1</source>
        <translation>Cil. # %1</translation>
    </message>
    <message>
        <source>low</source>
        <translation>bajo</translation>
    </message>
    <message>
        <source>The vehicle details could not be saved: %1</source>
        <translation>No se han podido guardar los datos del vehículo: %1</translation>
    </message>
    <message>
        <source>The report could not be opened.<byte value="xd"/>
</source>
        <translation>No se ha podido abrir el informe.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The report could not be saved.<byte value="xd"/>
</source>
        <translation>No se ha podido guardar el informe.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Save the report as PDF</source>
        <translation>Guardar el informe como PDF</translation>
    </message>
    <message>
        <source>The tests could not be exported to %1.</source>
        <translation>No se han podido exportar las pruebas a %1.</translation>
    </message>
    <message>
        <source>Export the selected tests</source>
        <translation>Exportar las pruebas seleccionadas</translation>
    </message>
    <message>
        <source>The chart could not be saved as %1.</source>
        <translation>No se ha podido guardar el gráfico como %1.</translation>
    </message>
    <message>
        <source>Save the chart as PNG</source>
        <translation>Guardar el gráfico como PNG</translation>
    </message>
    <message>
        <source>Save the chart as SVG</source>
        <translation>Guardar el gráfico como SVG</translation>
    </message>
    <message>
        <source>Delete this test and its vehicle details for good?</source>
        <translation>¿Borrar definitivamente esta prueba y los datos de su vehículo?</translation>
    </message>
    <message>
        <source>Delete these %1 tests and their vehicle details for good?</source>
        <translation>¿Borrar definitivamente estas %1 pruebas y los datos de sus vehículos?</translation>
    </message>
    <message>
        <source>The tests could not be deleted: %1</source>
        <translation>No se han podido borrar las pruebas: %1</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;Desde</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;Hasta</translation>
    </message>
    <message>
        <source>Save &amp;details</source>
        <translation>Guardar d&amp;atos</translation>
    </message>
    <message>
        <source>Registration &amp;plate</source>
        <translation>&amp;Matrícula</translation>
    </message>
    <message>
        <source>&amp;VIN</source>
        <translation>&amp;VIN</translation>
    </message>
    <message>
        <source>&amp;Make and model</source>
        <translation>Marca y mod&amp;elo</translation>
    </message>
    <message>
        <source>M&amp;ileage</source>
        <translation>&amp;Kilometraje</translation>
    </message>
    <message>
        <source>C&amp;ustomer</source>
        <translation>&amp;Cliente</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Notas</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Informe</translation>
    </message>
    <message>
        <source>&amp;Save PDF</source>
        <translation>Guardar &amp;PDF</translation>
    </message>
    <message>
        <source>E&amp;xport CSV</source>
        <translation>E&amp;xportar CSV</translation>
    </message>
    <message>
        <source>Save PN&amp;G</source>
        <translation>Guardar PN&amp;G</translation>
    </message>
    <message>
        <source>S&amp;ave SVG</source>
        <translation>Guardar &amp;SVG</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>Compa&amp;rar</translation>
    </message>
    <message>
        <source>D&amp;elete</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>The engine code selects the engine&apos;s limits and reference curves.</source>
        <translation>El código de motor selecciona los límites y las curvas de referencia del motor.</translation>
    </message>
    <message>
        <source>Engine c&amp;ode</source>
        <translation>Código de mo&amp;tor</translation>
    </message>
    <message>
        <source>Mark as reference</source>
        <translation>Marcar como referencia</translation>
    </message>
    <message>
        <source>Opening the shared history on %1 ...</source>
        <translation>Abriendo el historial compartido en %1 ...</translation>
    </message>
    <message>
        <source>This curve is the reference for engine %1.</source>
        <translation>Esta curva es la referencia del motor %1.</translation>
    </message>
    <message>
        <source>Grey: the reference for engine %1 (test of %2).</source>
        <translation>En gris: la referencia del motor %1 (prueba del %2).</translation>
    </message>
    <message>
        <source>Judged now: kept without a verdict.</source>
        <translation>Diagnosticada ahora: se guardó sin diagnóstico.</translation>
    </message>
    <message>
        <source>Unmark reference</source>
        <translation>Quitar referencia</translation>
    </message>
    <message>
        <source>Only a curve can be a reference.</source>
        <translation>Solo una curva puede ser referencia.</translation>
    </message>
    <message>
        <source>Enter the vehicle&apos;s engine code first: a reference is kept per engine code.</source>
        <translation>Introduzca primero el código de motor del vehículo: la referencia se guarda por código de motor.</translation>
    </message>
    <message>
        <source>A new curve of this kind for engine %1 is drawn over this one in grey.</source>
        <translation>Una nueva curva de este tipo para el motor %1 se dibuja sobre esta en gris.</translation>
    </message>
    <message>
        <source>The reference could not be changed: %1</source>
        <translation>No se pudo cambiar la referencia: %1</translation>
    </message>
    <message>
        <source>&amp;Limits...</source>
        <translation>&amp;Umbrales...</translation>
    </message>
    <message>
        <source>The workshop&apos;s own limits for this engine code</source>
        <translation>Los límites propios del taller para este código de motor</translation>
    </message>
    <message>
        <source>the history cannot be written now.</source>
        <translation>ahora no se puede escribir en el historial.</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ajustes...</translation>
    </message>
    <message>
        <source>Vehicle &amp;history</source>
        <translation>Historia&amp;l del vehículo</translation>
    </message>
    <message>
        <source>Reference: %1</source>
        <translation>Referencia: %1</translation>
    </message>
    <message>
        <source>Reading the history ...</source>
        <translation>Leyendo el historial ...</translation>
    </message>
    <message>
        <source>Reading the test ...</source>
        <translation>Leyendo la prueba ...</translation>
    </message>
    <message>
        <source>Deleting ...</source>
        <translation>Borrando ...</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>Date and time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Vehículo</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
</context>
<context>
    <name>KeptTest</name>
    <message>
        <source>lowest %1 bar (cyl %2), highest %3 bar (cyl %4)</source>
        <translation>mínimo %1 bar (cil. %2), máximo %3 bar (cil. %4)</translation>
    </message>
    <message>
        <source>no samples</source>
        <translation>sin muestras</translation>
    </message>
    <message>
        <source>peak %1 %2, %3 samples</source>
        <translation>pico %1 %2, %3 muestras</translation>
    </message>
</context>
<context>
    <name>ReportSettings</name>
    <message>
        <source>Output Options</source>
        <translation>Opciones de salida</translation>
    </message>
    <message>
        <source>Report Status</source>
        <translation>Estado del informe</translation>
    </message>
    <message>
        <source>Report Preview</source>
        <translation>Vista previa del informe</translation>
    </message>
    <message>
        <source>Generating page %p</source>
        <translation>Generando página %p</translation>
    </message>
    <message>
        <source>Printing page %p</source>
        <translation>Imprimiendo página %p</translation>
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
        <translation>No se ha podido guardar el informe.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The report could not be generated:<byte value="xd"/>
</source>
        <translation>No se ha podido generar el informe:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation>No se ha podido escribir «%1»: %2</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not be started.</source>
        <translation>No se ha podido iniciar la impresora «%1».</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the report.</source>
        <translation>La impresora «%1» no ha aceptado el informe.</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>No hay ninguna impresora instalada.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not available.</source>
        <translation>La impresora «%1» no está disponible.</translation>
    </message>
</context>
<context>
    <name>ReportTemplate</name>
    <message>
        <source>COMPRESSION TEST</source>
        <translation>PRUEBA DE COMPRESIÓN</translation>
    </message>
    <message>
        <source>HIGH PRESSURE COMMON RAIL</source>
        <translation>ALTA PRESIÓN COMMON RAIL</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The update server &quot;%1&quot; is not an address: give a host name or IP address, with &quot;:port&quot; if it is not 21 (an IPv6 address in brackets).</source>
        <translation>El servidor de actualizaciones «%1» no es una dirección: indique un nombre de host o una dirección IP, con «:puerto» si no es el 21 (una dirección IPv6 entre corchetes).</translation>
    </message>
    <message>
        <source>The public key is not a minisign public key (the base64 line of its .pub file).</source>
        <translation>La clave pública no es una clave pública de minisign (la línea en base64 de su archivo .pub).</translation>
    </message>
    <message>
        <source>The CA file &quot;%1&quot; does not exist.</source>
        <translation>El archivo de CA «%1» no existe.</translation>
    </message>
    <message>
        <source>The user name and the password must be one line each.</source>
        <translation>El usuario y la contraseña deben ocupar una sola línea cada uno.</translation>
    </message>
    <message>
        <source>The history database &quot;%1&quot; is not a PostgreSQL address: postgresql://user@host:port/database.</source>
        <translation>La base de datos del historial «%1» no es una dirección de PostgreSQL: postgresql://usuario@host:puerto/base_de_datos.</translation>
    </message>
    <message>
        <source>The history database &quot;%1&quot; is a folder: give a file.</source>
        <translation>La base de datos del historial «%1» es una carpeta: indique un archivo.</translation>
    </message>
    <message>
        <source>The compression warning must be between 0 and 100 %.</source>
        <translation>El aviso de compresión debe estar entre 0 y 100 %.</translation>
    </message>
    <message>
        <source>The report layout must be &quot;standard&quot; or &quot;workshop&quot;.</source>
        <translation>El formato del informe debe ser «standard» o «workshop».</translation>
    </message>
    <message>
        <source>The theme must be &quot;system&quot;, &quot;light&quot; or &quot;dark&quot;.</source>
        <translation>El tema debe ser «system», «light» o «dark».</translation>
    </message>
    <message>
        <source>The logo must be a PNG or SVG file.</source>
        <translation>El logotipo debe ser un archivo PNG o SVG.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; does not exist.</source>
        <translation>El logotipo «%1» no existe.</translation>
    </message>
    <message>
        <source>The workshop&apos;s name, phone and technician must be one line each.</source>
        <translation>El nombre, el teléfono y el técnico del taller deben ocupar una sola línea cada uno.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; is larger than 8 MB.</source>
        <translation>El logotipo «%1» ocupa más de 8 MB.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; cannot be read: %2</source>
        <translation>No se puede leer el logotipo «%1»: %2</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made.</source>
        <translation>No se puede crear la carpeta «%1».</translation>
    </message>
    <message>
        <source>The logo cannot be copied to &quot;%1&quot;: %2</source>
        <translation>No se puede copiar el logotipo a «%1»: %2</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Workshop (on the workshop report)</source>
        <translation>Taller (en el informe del taller)</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>A&amp;ddress:</source>
        <translation>&amp;Dirección:</translation>
    </message>
    <message>
        <source>&amp;Phone:</source>
        <translation>Tel&amp;éfono:</translation>
    </message>
    <message>
        <source>PNG or SVG file</source>
        <translation>Archivo PNG o SVG</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Elegir...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>L&amp;ogo:</source>
        <translation>&amp;Logotipo:</translation>
    </message>
    <message>
        <source>&amp;Technician:</source>
        <translation>&amp;Técnico:</translation>
    </message>
    <message>
        <source>Reports and verdicts</source>
        <translation>Informes y diagnósticos</translation>
    </message>
    <message>
        <source>Standard report</source>
        <translation>Informe estándar</translation>
    </message>
    <message>
        <source>Workshop report</source>
        <translation>Informe del taller</translation>
    </message>
    <message>
        <source>Report la&amp;yout:</source>
        <translation>&amp;Formato del informe:</translation>
    </message>
    <message>
        <source> % of the highest</source>
        <translation> % del más alto</translation>
    </message>
    <message>
        <source>Compression warnin&amp;g below:</source>
        <translation>Aviso de compresión por de&amp;bajo de:</translation>
    </message>
    <message>
        <source>Update server</source>
        <translation>Servidor de actualizaciones</translation>
    </message>
    <message>
        <source>host or host:port; empty: no update check</source>
        <translation>host o host:puerto; vacío: sin comprobar actualizaciones</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>Ser&amp;vidor:</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>Ca&amp;rpeta:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Usuario:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>Contrase&amp;ña:</translation>
    </message>
    <message>
        <source>Use T&amp;LS (certificate checked)</source>
        <translation>Usar TL&amp;S (certificado verificado)</translation>
    </message>
    <message>
        <source>empty: the system&apos;s certificates</source>
        <translation>vacío: los certificados del sistema</translation>
    </message>
    <message>
        <source>&amp;CA file:</source>
        <translation>Archivo de &amp;CA:</translation>
    </message>
    <message>
        <source>the base64 line of the minisign .pub file</source>
        <translation>la línea en base64 del archivo .pub de minisign</translation>
    </message>
    <message>
        <source>Public &amp;key:</source>
        <translation>Clave &amp;pública:</translation>
    </message>
    <message>
        <source>History and program</source>
        <translation>Historial y programa</translation>
    </message>
    <message>
        <source>empty: the history file in the user&apos;s data folder; or postgresql://user@host/database</source>
        <translation>vacío: el archivo de historial en la carpeta de datos del usuario; o postgresql://usuario@host/base_de_datos</translation>
    </message>
    <message>
        <source>&amp;History database:</source>
        <translation>Base de datos del &amp;historial:</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>El idioma del escritorio</translation>
    </message>
    <message>
        <source>L&amp;anguage:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>The desktop&apos;s</source>
        <translation>El del escritorio</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Th&amp;eme:</source>
        <translation>Te&amp;ma:</translation>
    </message>
    <message>
        <source>Language, theme, update server and history database take effect at the next start.</source>
        <translation>El idioma, el tema, el servidor de actualizaciones y la base de datos del historial se aplican en el próximo inicio.</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;.</source>
        <translation>No se han podido guardar los ajustes en «%1».</translation>
    </message>
    <message>
        <source>Choose the workshop&apos;s logo</source>
        <translation>Elegir el logotipo del taller</translation>
    </message>
    <message>
        <source>Pictures (*.png *.svg)</source>
        <translation>Imágenes (*.png *.svg)</translation>
    </message>
    <message>
        <source>Choose the CA certificates</source>
        <translation>Elegir los certificados de CA</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt);;All files (*)</source>
        <translation>Certificados (*.pem *.crt);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Vexa 2751K pressure tester</source>
        <translation>Comprobador de presión Vexa 2751K</translation>
    </message>
    <message>
        <source>Select function</source>
        <translation>Seleccione función</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Guardar en PDF</translation>
    </message>
    <message>
        <source>Read EEPROM</source>
        <translation>Leer EEPROM</translation>
    </message>
    <message>
        <source>Progress...[%d%%]</source>
        <translation>Progreso...[%d%%]</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>2751K connected</source>
        <translation>2751K conectado</translation>
    </message>
    <message>
        <source>Waiting for device ....</source>
        <translation>Esperando dispositivo ....</translation>
    </message>
    <message>
        <source>2751K in bootloader mode (left to the updater)</source>
        <translation>2751K en modo bootloader (se deja al actualizador)</translation>
    </message>
    <message>
        <source>2751K found but cannot be opened</source>
        <translation>2751K encontrado, pero no se puede abrir</translation>
    </message>
    <message>
        <source>The 2751K tester</source>
        <translation>El comprobador 2751K</translation>
    </message>
    <message>
        <source>The tester sent a reply that could not be read.<byte value="xd"/>
Please try again.</source>
        <translation>El comprobador envió una respuesta que no se pudo leer.<byte value="xd"/>
Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>No data has been received!<byte value="xd"/>
Select USB&gt;PC function in 2751K</source>
        <translation>¡No se han recibido datos!<byte value="xd"/>
Seleccione la función USB&gt;PC en el 2751K</translation>
    </message>
    <message>
        <source>Kept tests (Ctrl+H)</source>
        <translation>Pruebas guardadas (Ctrl+H)</translation>
    </message>
    <message>
        <source>This reading could not be kept in the test history: %1<byte value="xd"/>
It can still be reported and printed as usual.</source>
        <translation>Esta lectura no se ha podido guardar en el historial: %1<byte value="xd"/>
Aun así puede generar el informe e imprimirlo como de costumbre.</translation>
    </message>
    <message>
        <source>Option not available, 2751K firmware must be updated to enable this function.</source>
        <translation>Opción no disponible: hay que actualizar el firmware del 2751K para habilitar esta función.</translation>
    </message>
    <message>
        <source>No data available !</source>
        <translation>¡No hay datos disponibles!</translation>
    </message>
    <message>
        <source>The curve download has stopped: %1.<byte value="xd"/>
Select USB&gt;PC function in 2751K and read the data again.</source>
        <translation>La descarga de la curva se ha detenido: %1.<byte value="xd"/>
Seleccione la función USB&gt;PC en el 2751K y lea los datos de nuevo.</translation>
    </message>
    <message>
        <source>The report could not be opened.<byte value="xd"/>
</source>
        <translation>No se ha podido abrir el informe.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The report could not be saved.<byte value="xd"/>
</source>
        <translation>No se ha podido guardar el informe.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>H&amp;ome</source>
        <translation>&amp;Inicio</translation>
    </message>
    <message>
        <source>&amp;Read data</source>
        <translation>&amp;Leer datos</translation>
    </message>
    <message>
        <source>Re&amp;port</source>
        <translation>In&amp;forme</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historial</translation>
    </message>
    <message>
        <source>Read the selected test from the tester (F5)</source>
        <translation>Leer del comprobador la prueba seleccionada (F5)</translation>
    </message>
    <message>
        <source>Preview, print or save the report (Ctrl+P)</source>
        <translation>Vista previa, imprimir o guardar el informe (Ctrl+P)</translation>
    </message>
    <message>
        <source>Back to the start view (Alt+Home)</source>
        <translation>Volver a la vista inicial (Alt+Inicio)</translation>
    </message>
    <message>
        <source>Tester connection</source>
        <translation>Conexión del comprobador</translation>
    </message>
    <message>
        <source>Tester state</source>
        <translation>Estado del comprobador</translation>
    </message>
    <message>
        <source>Program version</source>
        <translation>Versión del programa</translation>
    </message>
    <message>
        <source>%1, cylinders in bar: %2</source>
        <translation>%1, cilindros en bar: %2</translation>
    </message>
    <message>
        <source>%1: peak %2 %3, lowest %4 %3, %5 samples</source>
        <translation>%1: pico %2 %3, mínimo %4 %3, %5 muestras</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Update from folder...</source>
        <translation>Actualizar desde carpeta...</translation>
    </message>
    <message>
        <source>Folder with the update files</source>
        <translation>Carpeta con los archivos de actualización</translation>
    </message>
    <message>
        <source>Restore previous version</source>
        <translation>Restaurar la versión anterior</translation>
    </message>
    <message>
        <source>From the folder:</source>
        <translation>Desde la carpeta:</translation>
    </message>
    <message>
        <source>The folder holds nothing newer than this program and the tester.</source>
        <translation>La carpeta no contiene nada más reciente que este programa y el comprobador.</translation>
    </message>
    <message>
        <source>2751K in bootloader mode: no firmware on this PC to restore it; use Tools &gt; Update from folder... with the update files</source>
        <translation>2751K en modo bootloader: no hay firmware en este PC para recuperarlo; use Herramientas &gt; Actualizar desde carpeta... con los archivos de actualización</translation>
    </message>
    <message>
        <source>Tester in bootloader mode</source>
        <translation>Comprobador en modo bootloader</translation>
    </message>
    <message>
        <source>The 2751K is in bootloader mode: its firmware was not completely written.

Restore firmware %1, kept on this PC from an earlier update?

(Or choose No and use Tools &gt; Update from folder... with the update files.)</source>
        <translation>El 2751K está en modo bootloader: su firmware no se escribió por completo.

¿Restaurar el firmware %1, guardado en este PC de una actualización anterior?

(O elija No y use Herramientas &gt; Actualizar desde carpeta... con los archivos de actualización.)</translation>
    </message>
    <message>
        <source>The updater could not be started; see the log.</source>
        <translation>No se pudo iniciar el actualizador; vea el registro.</translation>
    </message>
    <message>
        <source>Back up history...</source>
        <translation>Copia de seguridad del historial...</translation>
    </message>
    <message>
        <source>Back up history</source>
        <translation>Copia de seguridad del historial</translation>
    </message>
    <message>
        <source>History copies (*.sqlite)</source>
        <translation>Copias del historial (*.sqlite)</translation>
    </message>
    <message>
        <source>Restore history...</source>
        <translation>Restaurar el historial...</translation>
    </message>
    <message>
        <source>Restore history</source>
        <translation>Restaurar el historial</translation>
    </message>
    <message>
        <source>History copies (*.sqlite);;All files (*)</source>
        <translation>Copias del historial (*.sqlite);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>This history is kept on the PostgreSQL server %1. Back it up and restore it with the server&apos;s own tools (pg_dump and pg_restore).</source>
        <translation>Este historial está en el servidor PostgreSQL %1. Haga la copia de seguridad y la restauración con las herramientas del propio servidor (pg_dump y pg_restore).</translation>
    </message>
    <message>
        <source>The history could not be backed up: %1</source>
        <translation>No se pudo hacer la copia de seguridad del historial: %1</translation>
    </message>
    <message numerus="yes">
        <source>The history was backed up: %n test(s) in %1.</source>
        <translation>
            <numerusform>Copia de seguridad del historial hecha: %n prueba en %1.</numerusform>
            <numerusform>Copia de seguridad del historial hecha: %n pruebas en %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace every test in the history with the tests in %1?<byte value="xd"/>
The copy is checked first; if anything is wrong the history stays as it is.</source>
        <translation>¿Sustituir todas las pruebas del historial por las de %1?<byte value="xd"/>
Primero se comprueba la copia; si algo falla, el historial queda como está.</translation>
    </message>
    <message>
        <source>The history was not restored and is as it was: %1</source>
        <translation>El historial no se ha restaurado y sigue como estaba: %1</translation>
    </message>
    <message numerus="yes">
        <source>The history was restored: %n test(s).</source>
        <translation>
            <numerusform>Historial restaurado: %n prueba.</numerusform>
            <numerusform>Historial restaurado: %n pruebas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ajustes...</translation>
    </message>
    <message>
        <source>Checking the copy ...</source>
        <translation>Comprobando la copia ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancelling ...</source>
        <translation>Cancelando ...</translation>
    </message>
    <message numerus="yes">
        <source>Checking the copy: %1 of %n test(s) read.</source>
        <translation>
            <numerusform>Comprobando la copia: %1 de %n prueba leída.</numerusform>
            <numerusform>Comprobando la copia: %1 de %n pruebas leídas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPrincipal</name>
    <message>
        <source>2751K software updater</source>
        <translation>Actualizador de software 2751K</translation>
    </message>
    <message>
        <source>The 2751K tester in bootloader mode</source>
        <translation>El comprobador 2751K en modo bootloader</translation>
    </message>
    <message>
        <source>the firmware file cannot be used (%1)</source>
        <translation>el archivo de firmware no se puede utilizar (%1)</translation>
    </message>
    <message>
        <source>Update failed: %1.</source>
        <translation>La actualización ha fallado: %1.</translation>
    </message>
</context>
<context>
    <name>TestKind</name>
    <message>
        <source>Petrol Compression</source>
        <translation>Compresión gasolina</translation>
    </message>
    <message>
        <source>Diesel Compression</source>
        <translation>Compresión diésel</translation>
    </message>
    <message>
        <source>High pressure common rail</source>
        <translation>Alta presión common rail</translation>
    </message>
    <message>
        <source>Common rail high pressure (Bar)</source>
        <translation>Alta presión common rail (Bar)</translation>
    </message>
    <message>
        <source>Turbo pressure</source>
        <translation>Presión turbo</translation>
    </message>
    <message>
        <source>Turbo pressure (mBar)</source>
        <translation>Presión turbo (mBar)</translation>
    </message>
    <message>
        <source>TURBO PRESSURE</source>
        <translation>PRESIÓN TURBO</translation>
    </message>
    <message>
        <source>FSI Pressure (Bar)</source>
        <translation>Presión FSI (Bar)</translation>
    </message>
    <message>
        <source>FSI PRESSURE</source>
        <translation>PRESIÓN FSI</translation>
    </message>
    <message>
        <source>TDI Pressure (Bar)</source>
        <translation>Presión TDI (Bar)</translation>
    </message>
    <message>
        <source>TDI PRESSURE</source>
        <translation>PRESIÓN TDI</translation>
    </message>
</context>
<context>
    <name>VehicleDialog</name>
    <message>
        <source>Vehicle</source>
        <translation>Vehículo</translation>
    </message>
    <message>
        <source>The engine code selects the engine&apos;s limits and reference curves.</source>
        <translation>El código de motor selecciona los límites y las curvas de referencia del motor.</translation>
    </message>
    <message>
        <source>last visit: %1</source>
        <translation>última visita: %1</translation>
    </message>
    <message>
        <source>Phone or e-mail of the customer</source>
        <translation>Teléfono o correo electrónico del cliente</translation>
    </message>
    <message>
        <source>Notes of this visit, kept with its readings</source>
        <translation>Notas de esta visita, guardadas con sus mediciones</translation>
    </message>
    <message>
        <source>Registration &amp;plate</source>
        <translation>&amp;Matrícula</translation>
    </message>
    <message>
        <source>&amp;VIN</source>
        <translation>&amp;VIN</translation>
    </message>
    <message>
        <source>&amp;Make and model</source>
        <translation>Marca y mod&amp;elo</translation>
    </message>
    <message>
        <source>&amp;Engine code</source>
        <translation>Código de mo&amp;tor</translation>
    </message>
    <message>
        <source>M&amp;ileage now (km)</source>
        <translation>&amp;Kilometraje actual (km)</translation>
    </message>
    <message>
        <source>C&amp;ustomer</source>
        <translation>&amp;Cliente</translation>
    </message>
    <message>
        <source>C&amp;ontact</source>
        <translation>C&amp;ontacto</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Notas</translation>
    </message>
</context>
<context>
    <name>VehicleStrip</name>
    <message>
        <source>last visit %1</source>
        <translation>última visita %1</translation>
    </message>
    <message>
        <source>Pl&amp;ate</source>
        <translation>&amp;Matrícula</translation>
    </message>
    <message>
        <source>no vehicle</source>
        <translation>sin vehículo</translation>
    </message>
    <message>
        <source>The vehicle being tested: every reading is kept with it</source>
        <translation>El vehículo en prueba: cada medición se guarda con él</translation>
    </message>
    <message>
        <source>Registration plate</source>
        <translation>Matrícula</translation>
    </message>
    <message>
        <source>Current vehicle</source>
        <translation>Vehículo actual</translation>
    </message>
    <message>
        <source>&amp;Vehicle...</source>
        <translation>&amp;Vehículo...</translation>
    </message>
    <message>
        <source>VIN, make and model, engine code, mileage, customer and notes</source>
        <translation>VIN, marca y modelo, código de motor, kilometraje, cliente y notas</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Start with the next vehicle: the readings that follow are kept without this one</source>
        <translation>Empezar con el siguiente vehículo: las mediciones que sigan se guardan sin este</translation>
    </message>
    <message>
        <source>No vehicle: readings are kept without one</source>
        <translation>Sin vehículo: las mediciones se guardan sin él</translation>
    </message>
    <message>
        <source>Vehicle... for its other details</source>
        <translation>Vehículo... para sus demás datos</translation>
    </message>
</context>
<context>
    <name>VehicleView</name>
    <message>
        <source>Vehicle</source>
        <translation>Vehículo</translation>
    </message>
    <message>
        <source>The engine code selects the engine&apos;s limits and reference curves.</source>
        <translation>El código de motor selecciona los límites y las curvas de referencia del motor.</translation>
    </message>
    <message>
        <source>&amp;Save details</source>
        <translation>Guardar d&amp;atos</translation>
    </message>
    <message>
        <source>Registration &amp;plate</source>
        <translation>&amp;Matrícula</translation>
    </message>
    <message>
        <source>&amp;VIN</source>
        <translation>&amp;VIN</translation>
    </message>
    <message>
        <source>&amp;Make and model</source>
        <translation>Marca y mod&amp;elo</translation>
    </message>
    <message>
        <source>&amp;Engine code</source>
        <translation>Código de mo&amp;tor</translation>
    </message>
    <message>
        <source>C&amp;ustomer</source>
        <translation>&amp;Cliente</translation>
    </message>
    <message>
        <source>C&amp;ontact</source>
        <translation>C&amp;ontacto</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Notas</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation>Kilometraje</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>&amp;Report of this visit</source>
        <translation>&amp;Informe de esta visita</translation>
    </message>
    <message>
        <source>&amp;Trend of</source>
        <translation>Ten&amp;dencia de</translation>
    </message>
    <message>
        <source>Reading the vehicle&apos;s tests ...</source>
        <translation>Leyendo las pruebas del vehículo ...</translation>
    </message>
    <message>
        <source>The vehicle cannot be shown: %1</source>
        <translation>No se puede mostrar el vehículo: %1</translation>
    </message>
    <message>
        <source>Shown read-only: %1</source>
        <translation>Solo lectura: %1</translation>
    </message>
    <message>
        <source>the history was made by a newer program.</source>
        <translation>el historial fue creado por un programa más reciente.</translation>
    </message>
    <message>
        <source>unknown test</source>
        <translation>prueba desconocida</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>dañada</translation>
    </message>
    <message>
        <source>Vehicle without a plate</source>
        <translation>Vehículo sin matrícula</translation>
    </message>
    <message>
        <source>Vehicle %1</source>
        <translation>Vehículo %1</translation>
    </message>
    <message>
        <source>%1: each cylinder across visits (%2)</source>
        <translation>%1: cada cilindro en las visitas (%2)</translation>
    </message>
    <message>
        <source>%1: peak across visits (%2)</source>
        <translation>%1: pico en las visitas (%2)</translation>
    </message>
    <message>
        <source>Cyl %1</source>
        <translation>Cil %1</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Pico</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Matrícula</translation>
    </message>
    <message>
        <source>VIN</source>
        <translation>VIN</translation>
    </message>
    <message>
        <source>Make and model</source>
        <translation>Marca y modelo</translation>
    </message>
    <message>
        <source>Engine code</source>
        <translation>Código de motor</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Saving ...</source>
        <translation>Guardando ...</translation>
    </message>
    <message>
        <source>Another PC changed this vehicle meanwhile: its details are shown.</source>
        <translation>Otro PC ha cambiado este vehículo mientras tanto: se muestran sus datos.</translation>
    </message>
    <message>
        <source>Vehicle changed meanwhile</source>
        <translation>Vehículo cambiado mientras tanto</translation>
    </message>
    <message>
        <source>Another PC has changed this vehicle since it was shown here. Its details are now:

%1

Save your changes over them?</source>
        <translation>Otro PC ha cambiado este vehículo desde que se mostró aquí. Sus datos son ahora:

%1

¿Guardar sus cambios sobre ellos?</translation>
    </message>
    <message>
        <source>The vehicle details could not be saved: %1</source>
        <translation>No se han podido guardar los datos del vehículo: %1</translation>
    </message>
    <message>
        <source>it is gone.</source>
        <translation>ya no existe.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Guardado.</translation>
    </message>
    <message>
        <source>This test was kept without a vehicle.</source>
        <translation>Esta prueba se guardó sin vehículo.</translation>
    </message>
    <message>
        <source>it is no longer in the history.</source>
        <translation>ya no está en el historial.</translation>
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
        <translation>Valores</translation>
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
        <translation>% del más alto</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>sin medir</translation>
    </message>
    <message>
        <source>Spread: %1 bar</source>
        <translation>Diferencia: %1 bar</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Pico</translation>
    </message>
    <message>
        <source>%1 %2 (sample %3)</source>
        <translation>%1 %2 (muestra %3)</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Mínimo</translation>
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
        <translation>Muestras</translation>
    </message>
    <message>
        <source>Phone: %1</source>
        <translation>Teléfono: %1</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Matrícula</translation>
    </message>
    <message>
        <source>VIN</source>
        <translation>VIN</translation>
    </message>
    <message>
        <source>Make and model</source>
        <translation>Marca y modelo</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation>Kilometraje</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Técnico</translation>
    </message>
    <message>
        <source>Verdict: %1</source>
        <translation>Diagnóstico: %1</translation>
    </message>
    <message>
        <source>Every rule applied was met.</source>
        <translation>Se cumplen todas las reglas aplicadas.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
</context>
<context>
    <name>vexa2751k</name>
    <message>
        <source>%1 belongs to another build</source>
        <translation>%1 pertenece a otra compilación</translation>
    </message>
    <message>
        <source>%1 is neither in %2 nor in %3</source>
        <translation>%1 no está ni en %2 ni en %3</translation>
    </message>
    <message>
        <source>read: PDF reports cannot be made: %1</source>
        <translation>read: no se pueden generar informes PDF: %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>to standard output</source>
        <translation>en la salida estándar</translation>
    </message>
    <message>
        <source>%1: %2 needs a value (try &apos;vexa2751k %1 --help&apos;)</source>
        <translation>%1: %2 necesita un valor (pruebe &apos;vexa2751k %1 --help&apos;)</translation>
    </message>
    <message>
        <source>%1: %2 given twice (try &apos;vexa2751k %1 --help&apos;)</source>
        <translation>%1: %2 dado dos veces (pruebe &apos;vexa2751k %1 --help&apos;)</translation>
    </message>
    <message>
        <source>%1: unknown option %2 (try &apos;vexa2751k %1 --help&apos;)</source>
        <translation>%1: opción desconocida %2 (pruebe &apos;vexa2751k %1 --help&apos;)</translation>
    </message>
    <message>
        <source>devices: unexpected argument &apos;%1&apos; (try &apos;vexa2751k devices --help&apos;)</source>
        <translation>devices: argumento inesperado &apos;%1&apos; (pruebe &apos;vexa2751k devices --help&apos;)</translation>
    </message>
    <message>
        <source>%1  %2  &quot;%3&quot;  </source>
        <translation>%1  %2  &quot;%3&quot;  </translation>
    </message>
    <message>
        <source>can be opened (ready for &apos;vexa2751k flash FILE&apos;)</source>
        <translation>se puede abrir (listo para &apos;vexa2751k flash FILE&apos;)</translation>
    </message>
    <message>
        <source>can be opened</source>
        <translation>se puede abrir</translation>
    </message>
    <message>
        <source>cannot be opened: %1; fix: %2</source>
        <translation>no se puede abrir: %1; solución: %2</translation>
    </message>
    <message>
        <source>no Vexa 2751K found (USB 04d8:f394, %1 devices): plug the tester in and turn it on</source>
        <translation>no se ha encontrado ningún Vexa 2751K (USB 04d8:f394, %1 dispositivos): conecte el comprobador y enciéndalo</translation>
    </message>
    <message>
        <source>%1 found, none can be opened by this user (see above)</source>
        <translation>encontrados: %1; este usuario no puede abrir ninguno (véase arriba)</translation>
    </message>
    <message>
        <source>1 tester</source>
        <translation>1 comprobador</translation>
    </message>
    <message>
        <source>%1 testers</source>
        <translation>%1 comprobadores</translation>
    </message>
    <message>
        <source>stopping at the tester&apos;s next report ...</source>
        <translation>deteniendo en el siguiente informe del comprobador ...</translation>
    </message>
    <message>
        <source>interrupted before the tester was found; nothing was written</source>
        <translation>interrumpido antes de encontrar el comprobador; no se ha escrito nada</translation>
    </message>
    <message>
        <source>Update failed: %1.%2</source>
        <translation>La actualización ha fallado: %1.%2</translation>
    </message>
    <message>
        <source>flash: give one firmware file (try &apos;vexa2751k flash --help&apos;)</source>
        <translation>flash: indique un archivo de firmware (pruebe &apos;vexa2751k flash --help&apos;)</translation>
    </message>
    <message>
        <source>flash: --wait takes a number of seconds from 1 to 86400</source>
        <translation>flash: --wait admite un número de segundos de 1 a 86400</translation>
    </message>
    <message>
        <source>%1: refused: %2</source>
        <translation>%1: rechazado: %2</translation>
    </message>
    <message>
        <source>Kept in the test history as test %1.</source>
        <translation>Guardada en el historial como prueba %1.</translation>
    </message>
    <message>
        <source>six cylinders in </source>
        <translation>seis cilindros en </translation>
    </message>
    <message>
        <source>pressure curve in </source>
        <translation>curva de presión en </translation>
    </message>
    <message>
        <source> (firmware %1 or later)</source>
        <translation> (firmware %1 o posterior)</translation>
    </message>
    <message>
        <source>cannot open the log file %1: %2</source>
        <translation>no se puede abrir el archivo de registro %1: %2</translation>
    </message>
    <message>
        <source>read: which test? </source>
        <translation>read: ¿qué prueba? </translation>
    </message>
    <message>
        <source>read: one test only (try &apos;vexa2751k read --help&apos;)</source>
        <translation>read: solo una prueba (pruebe &apos;vexa2751k read --help&apos;)</translation>
    </message>
    <message>
        <source>read: unknown test &apos;%1&apos;: %2</source>
        <translation>read: prueba desconocida &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>%1 samples, peak %2 %3</source>
        <translation>%1 muestras, pico %2 %3</translation>
    </message>
    <message>
        <source>eeprom: unexpected argument &apos;%1&apos; (try &apos;vexa2751k eeprom --help&apos;)</source>
        <translation>eeprom: argumento inesperado &apos;%1&apos; (pruebe &apos;vexa2751k eeprom --help&apos;)</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos; (try &apos;vexa2751k --help&apos;)</source>
        <translation>orden desconocida &apos;%1&apos; (pruebe &apos;vexa2751k --help&apos;)</translation>
    </message>
    <message>
        <source>the tester at %1 cannot be opened: %2; fix: %3</source>
        <translation>el comprobador en %1 no se puede abrir: %2; solución: %3</translation>
    </message>
    <message>
        <source>no tester found: plug the 2751K in, turn it on and select USB&gt;PC</source>
        <translation>no se ha encontrado ningún comprobador: conecte el 2751K, enciéndalo y seleccione USB&gt;PC</translation>
    </message>
    <message>
        <source>No data has been received! Select USB&gt;PC function in 2751K</source>
        <translation>¡No se han recibido datos! Seleccione la función USB&gt;PC en el 2751K</translation>
    </message>
    <message>
        <source>the tester sent a reply that could not be read: &quot;%1&quot;</source>
        <translation>el comprobador envió una respuesta que no se pudo leer: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>interrupted before the reading was asked for; nothing was changed on the tester</source>
        <translation>interrumpido antes de pedir la lectura; no se ha cambiado nada en el comprobador</translation>
    </message>
    <message>
        <source>No data available ! (the tester holds no such curve)</source>
        <translation>¡No hay datos disponibles! (el comprobador no tiene esa curva)</translation>
    </message>
    <message>
        <source>interrupted before the EEPROM dump was asked for; nothing was changed on the tester</source>
        <translation>interrumpido antes de pedir el volcado de la EEPROM; no se ha cambiado nada en el comprobador</translation>
    </message>
    <message>
        <source>reading the EEPROM (addresses 0 to %1) ...</source>
        <translation>leyendo la EEPROM (direcciones 0 a %1) ...</translation>
    </message>
    <message>
        <source> during the download (after sample %1 of %2)</source>
        <translation> durante la descarga (tras la muestra %1 de %2)</translation>
    </message>
    <message>
        <source> during the EEPROM dump</source>
        <translation> durante el volcado de la EEPROM</translation>
    </message>
    <message>
        <source>the tester was unplugged%1; plug it in again and repeat</source>
        <translation>el comprobador se ha desconectado%1; vuelva a conectarlo y repita</translation>
    </message>
    <message>
        <source>flash: --kept takes a firmware version number (try &apos;vexa2751k flash --help&apos;)</source>
        <translation>flash: --kept requiere un número de versión de firmware (pruebe &apos;vexa2751k flash --help&apos;)</translation>
    </message>
    <message>
        <source>The history holds no limits for engine %1: the default limits apply.</source>
        <translation>El historial no tiene límites para el motor %1: se aplican los límites por defecto.</translation>
    </message>
    <message>
        <source>the reading could not be kept in the test history (%1): %2 (%3)</source>
        <translation>la lectura no se pudo guardar en el historial de pruebas (%1): %2 (%3)</translation>
    </message>
    <message>
        <source>%1: %2 %</source>
        <translation>%1: %2 %</translation>
    </message>
    <message>
        <source>%1: not measured</source>
        <translation>%1: no medido</translation>
    </message>
    <message>
        <source>measures: lowest %1 bar (cylinder %2), highest %3 bar (cylinder %4), spread %5 bar</source>
        <translation>medidas: mínimo %1 bar (cilindro %2), máximo %3 bar (cilindro %4), diferencia %5 bar</translation>
    </message>
    <message>
        <source>share of the highest: %1</source>
        <translation>proporción respecto al más alto: %1</translation>
    </message>
    <message>
        <source>measures: peak %1 %2 at sample %3, lowest %4 %2, mean %5 %2, stable level %6 %2 over %7 samples</source>
        <translation>medidas: pico %1 %2 en la muestra %3, mínimo %4 %2, media %5 %2, nivel estable %6 %2 durante %7 muestras</translation>
    </message>
    <message>
        <source>verdict: %1</source>
        <translation>diagnóstico: %1</translation>
    </message>
    <message>
        <source>hint: %1</source>
        <translation>consejo: %1</translation>
    </message>
    <message>
        <source>%1: %2 (try &apos;vexa2751k %1 --help&apos;)</source>
        <translation>%1: %2 (pruebe &apos;vexa2751k %1 --help&apos;)</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 tiene más de %2 caracteres</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 está vacío</translation>
    </message>
    <message>
        <source>--mileage takes whole kilometres from 0 to %1, not &apos;%2&apos;</source>
        <translation>--mileage admite kilómetros enteros de 0 a %1, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1: there is no test history here: HistoryDatabase is not set and %2 does not exist</source>
        <translation>%1: aquí no hay historial: HistoryDatabase no está configurado y %2 no existe</translation>
    </message>
    <message>
        <source>%1: the test history (%2) cannot be opened: %3 (%4)</source>
        <translation>%1: no se puede abrir el historial (%2): %3 (%4)</translation>
    </message>
    <message>
        <source>history: the tests cannot be listed: %1 (%2)</source>
        <translation>history: no se pueden listar las pruebas: %1 (%2)</translation>
    </message>
    <message>
        <source>test %1 is left out: %2</source>
        <translation>la prueba %1 queda fuera: %2</translation>
    </message>
    <message>
        <source>history show: there is no test %1 in the history</source>
        <translation>history show: no hay ninguna prueba %1 en el historial</translation>
    </message>
    <message>
        <source>history show: test %1 cannot be read: %2 (%3)</source>
        <translation>history show: no se puede leer la prueba %1: %2 (%3)</translation>
    </message>
    <message>
        <source>test %1: %2</source>
        <translation>prueba %1: %2</translation>
    </message>
    <message>
        <source>taken: %1</source>
        <translation>realizada: %1</translation>
    </message>
    <message>
        <source>plate: %1</source>
        <translation>matrícula: %1</translation>
    </message>
    <message>
        <source>VIN: %1</source>
        <translation>VIN: %1</translation>
    </message>
    <message>
        <source>make and model: %1</source>
        <translation>marca y modelo: %1</translation>
    </message>
    <message>
        <source>mileage: %1 km</source>
        <translation>kilometraje: %1 km</translation>
    </message>
    <message>
        <source>customer: %1</source>
        <translation>cliente: %1</translation>
    </message>
    <message>
        <source>engine code: %1</source>
        <translation>código de motor: %1</translation>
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
        <translation>notas: %1</translation>
    </message>
    <message>
        <source>history copy: --to takes a PostgreSQL address, postgresql://USER:PASSWORD@HOST:PORT/DATABASE (try &apos;vexa2751k history --help&apos;)</source>
        <translation>history copy: --to necesita una dirección de PostgreSQL, postgresql://USUARIO:CONTRASEÑA@SERVIDOR:PUERTO/BASE (pruebe &apos;vexa2751k history --help&apos;)</translation>
    </message>
    <message>
        <source>history copy: %1 is the history in use already</source>
        <translation>history copy: %1 ya es el historial en uso</translation>
    </message>
    <message>
        <source>history copy: %1: %2 (%3)</source>
        <translation>history copy: %1: %2 (%3)</translation>
    </message>
    <message>
        <source>%1 cannot be opened for writing</source>
        <translation>no se puede abrir %1 para escribir</translation>
    </message>
    <message>
        <source>history copy: %1 already holds %2 tests: nothing was copied (give --merge to add these to them)</source>
        <translation>history copy: %1 ya contiene %2 pruebas: no se ha copiado nada (use --merge para añadir estas)</translation>
    </message>
    <message>
        <source>the tests of %1 cannot be listed</source>
        <translation>no se pueden listar las pruebas de %1</translation>
    </message>
    <message>
        <source>the engine limits cannot be read</source>
        <translation>no se pueden leer los límites de motor</translation>
    </message>
    <message>
        <source>the limits of engine %1 cannot be copied</source>
        <translation>no se pueden copiar los límites del motor %1</translation>
    </message>
    <message>
        <source>copying</source>
        <translation>copiando</translation>
    </message>
    <message>
        <source>test %1</source>
        <translation>prueba %1</translation>
    </message>
    <message>
        <source>test %1 is not copied: %2</source>
        <translation>la prueba %1 no se copia: %2</translation>
    </message>
    <message>
        <source>test %1 cannot be copied (%2 of %3 are; run the same command with --merge to copy the rest)</source>
        <translation>no se puede copiar la prueba %1 (hay %2 de %3 copiadas; repita la orden con --merge para copiar el resto)</translation>
    </message>
    <message>
        <source>the reference curves cannot be read</source>
        <translation>no se pueden leer las curvas de referencia</translation>
    </message>
    <message>
        <source>the reference of engine %1 cannot be copied</source>
        <translation>no se puede copiar la referencia del motor %1</translation>
    </message>
    <message>
        <source>history copy: %1 holds %2 tests after the copy, not %3</source>
        <translation>history copy: tras la copia %1 contiene %2 pruebas, no %3</translation>
    </message>
    <message>
        <source>history copy: test %1 and its copy %2 in %3 differ%4</source>
        <translation>history copy: la prueba %1 y su copia %2 en %3 no coinciden%4</translation>
    </message>
    <message>
        <source>%1 tests were there already and were not copied again.</source>
        <translation>%1 pruebas ya estaban y no se han vuelto a copiar.</translation>
    </message>
    <message>
        <source>To use it on this PC, write this line in the [Vexa_2751K] section of %1:</source>
        <translation>Para usarlo en este PC, escriba esta línea en la sección [Vexa_2751K] de %1:</translation>
    </message>
    <message>
        <source>(with the password in place of ****)</source>
        <translation>(con la contraseña en lugar de ****)</translation>
    </message>
    <message>
        <source>history copy: %1 damaged tests were not copied</source>
        <translation>history copy: no se han copiado %1 pruebas dañadas</translation>
    </message>
    <message>
        <source>%1: %2 (try &apos;vexa2751k history --help&apos;)</source>
        <translation>%1: %2 (pruebe &apos;vexa2751k history --help&apos;)</translation>
    </message>
    <message>
        <source>one output only: --json, --csv or --pdf</source>
        <translation>solo una salida: --json, --csv o --pdf</translation>
    </message>
    <message>
        <source>unexpected argument (the address goes after --to)</source>
        <translation>argumento inesperado (la dirección va tras --to)</translation>
    </message>
    <message>
        <source>--to is needed</source>
        <translation>falta --to</translation>
    </message>
    <message>
        <source>which test? (its id)</source>
        <translation>¿qué prueba? (su número)</translation>
    </message>
    <message>
        <source>one test only</source>
        <translation>solo una prueba</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a test id</source>
        <translation>&apos;%1&apos; no es un número de prueba</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--plate is empty</source>
        <translation>--plate está vacío</translation>
    </message>
    <message>
        <source>unknown test &apos;%1&apos;: %2</source>
        <translation>prueba desconocida &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>--layout goes with --pdf</source>
        <translation>--layout va con --pdf</translation>
    </message>
    <message>
        <source>unknown layout &apos;%1&apos;: standard or workshop</source>
        <translation>diseño desconocido &apos;%1&apos;: standard o workshop</translation>
    </message>
    <message>
        <source>no command given: devices, read, eeprom, flash, update or history (try &apos;vexa2751k --help&apos;)</source>
        <translation>no se indicó ningún comando: devices, read, eeprom, flash, update o history (pruebe &apos;vexa2751k --help&apos;)</translation>
    </message>
    <message>
        <source>the vehicles cannot be read</source>
        <translation>no se pueden leer los vehículos</translation>
    </message>
    <message>
        <source>the vehicle %1 cannot be copied</source>
        <translation>no se puede copiar el vehículo %1</translation>
    </message>
    <message>
        <source>history copy: the vehicle %1 and its copy in %2 differ</source>
        <translation>history copy: el vehículo %1 y su copia en %2 no coinciden</translation>
    </message>
    <message>
        <source>Copied %1 vehicles and %2 tests (%3 curves checked byte for byte), the limits of %4 engine codes and %5 reference curves to %6.</source>
        <translation>Copiados %1 vehículos y %2 pruebas (%3 curvas comprobadas byte a byte), los límites de %4 códigos de motor y %5 curvas de referencia a %6.</translation>
    </message>
</context>
<context>
    <name>vexa2751k help</name>
    <message>
        <source>Lists every Vexa 2751K present (USB 04d8:f394): its mode (normal, or bootloader for a
firmware update), its device node, and whether this user can open it. When it cannot be
opened, the line says why and gives the exact fix (usually the udev rule that ships with
the program).</source>
        <translation>Muestra cada Vexa 2751K conectado (USB 04d8:f394): su modo (normal, o bootloader para una
actualización de firmware), su nodo de dispositivo y si este usuario puede abrirlo. Cuando no
se puede abrir, la línea dice por qué y da la solución exacta (normalmente la regla udev que
se instala con el programa).</translation>
    </message>
    <message>
        <source>Exit status: 0 when at least one tester can be used, 1 when none is present or none can
be opened, 2 on wrong usage.</source>
        <translation>Código de salida: 0 si al menos un comprobador se puede usar, 1 si no hay ninguno o ninguno se
puede abrir, 2 si el uso es incorrecto.</translation>
    </message>
    <message>
        <source>Writes new firmware (an Intel HEX file such as Vexa2751K.hex) into the tester through its
USB bootloader, as the VexaFlash updater does:</source>
        <translation>Escribe firmware nuevo (un archivo Intel HEX como Vexa2751K.hex) en el comprobador a través de su
bootloader USB, como hace el actualizador VexaFlash:</translation>
    </message>
    <message>
        <source>FILE is loaded and checked first; a file VexaFlash would refuse is refused here too,
before anything is erased.</source>
        <translation>primero se carga y se comprueba FILE; un archivo que VexaFlash rechazaría también se
rechaza aquí, antes de borrar nada.</translation>
    </message>
    <message>
        <source>Turn the tester off, then hold its power button until it starts in bootloader mode;
the command waits for it (60 seconds unless --wait says otherwise).</source>
        <translation>Apague el comprobador y mantenga pulsado el botón de encendido hasta que arranque en modo
bootloader; el comando lo espera (60 segundos, salvo que --wait indique otra cosa).</translation>
    </message>
    <message>
        <source>The old program is erased and the new one written, with a progress bar on a
terminal (plain lines otherwise); the tester is reset and &quot;Update finished&quot; ends it.</source>
        <translation>Se borra el programa antiguo y se escribe el nuevo, con una barra de progreso en un
terminal (líneas simples en otro caso); el comprobador se reinicia y &quot;Update finished&quot; lo
termina.</translation>
    </message>
    <message>
        <source>options:</source>
        <translation>opciones:</translation>
    </message>
    <message>
        <source>how long to wait for the tester in bootloader mode (default 60)</source>
        <translation>cuánto esperar al comprobador en modo bootloader (60 por defecto)</translation>
    </message>
    <message>
        <source>write firmware kept on this computer by an earlier update (the newest, or
VERSION, an older one on purpose), checked again against the maker&apos;s
signature: restores a tester left in bootloader mode without the server</source>
        <translation>escribe el firmware guardado en este ordenador por una actualización
anterior (el más reciente, o VERSION, uno más antiguo a propósito),
comprobado de nuevo con la firma del fabricante: recupera sin el servidor
un comprobador que quedó en modo bootloader</translation>
    </message>
    <message>
        <source>the workstation&apos;s settings file, for the maker&apos;s key (default: the user&apos;s)</source>
        <translation>el archivo de ajustes del puesto, para la clave del fabricante (por
defecto: el del usuario)</translation>
    </message>
    <message>
        <source>Ctrl+C stops at the tester&apos;s next report and says what state the tester is left in.
Exit status: 0 updated, 1 file refused, no tester or update failed, 2 wrong usage.</source>
        <translation>Ctrl+C detiene en el siguiente informe del comprobador y dice en qué estado queda el comprobador.
Código de salida: 0 actualizado, 1 archivo rechazado, sin comprobador o actualización fallida,
2 uso incorrecto.</translation>
    </message>
    <message>
        <source>usage:</source>
        <translation>uso:</translation>
    </message>
    <message>
        <source>The test history the Vexa_2751K window keeps (the setting HistoryDatabase, or the default
file when it exists).</source>
        <translation>El historial de pruebas que guarda la ventana Vexa_2751K (el ajuste HistoryDatabase, o el
archivo por defecto si existe).</translation>
    </message>
    <message>
        <source>history lists the kept tests, newest first, one line each: id, date and time, test,
plate, customer, summary and verdict.</source>
        <translation>history lista las pruebas guardadas, la más reciente primero, una línea cada una: id, fecha y
hora, prueba, matrícula, cliente, resumen y diagnóstico.</translation>
    </message>
    <message>
        <source>only the tests of this vehicle; case, spaces, dashes and accents do
not matter (&quot;1234bcd&quot; finds &quot;1234 BCD&quot;)</source>
        <translation>solo las pruebas de este vehículo; mayúsculas, espacios, guiones y acentos
no importan (&quot;1234bcd&quot; encuentra &quot;1234 BCD&quot;)</translation>
    </message>
    <message>
        <source>only this test: petrol, diesel, hp, turbo, fsi or tdi</source>
        <translation>solo esta prueba: petrol, diesel, hp, turbo, fsi o tdi</translation>
    </message>
    <message>
        <source>the list as JSON on standard output</source>
        <translation>la lista como JSON en la salida estándar</translation>
    </message>
    <message>
        <source>the listed tests with every value as CSV, as the window&apos;s &quot;Export&quot; writes them
(comma separated, point decimals)</source>
        <translation>las pruebas listadas con todos sus valores como CSV, como las escribe
&quot;Exportar CSV&quot; en la ventana (separado por comas, decimales con punto)</translation>
    </message>
    <message>
        <source>history show ID gives one kept test: its details, values, measures and verdict (the one
made when it was kept).</source>
        <translation>history show ID muestra una prueba guardada: sus datos, valores, medidas y diagnóstico (el
hecho al guardarla).</translation>
    </message>
    <message>
        <source>as JSON on standard output</source>
        <translation>como JSON en la salida estándar</translation>
    </message>
    <message>
        <source>as CSV on standard output</source>
        <translation>como CSV en la salida estándar</translation>
    </message>
    <message>
        <source>the one-page report, as the window&apos;s &quot;Report&quot; prints it</source>
        <translation>el informe de una página, como lo imprime &quot;Informe&quot; en la ventana</translation>
    </message>
    <message>
        <source>the report&apos;s layout: standard (the test&apos;s own page) or workshop (the
workshop&apos;s details, the vehicle, the values, the verdict and the chart);
the setting ReportLayout when not given</source>
        <translation>el diseño del informe: standard (la página propia de la prueba) o workshop
(los datos del taller, el vehículo, los valores, el diagnóstico y el
gráfico); si no se indica, el ajuste ReportLayout</translation>
    </message>
    <message>
        <source>history copy copies every vehicle record and kept test (curves, verdicts, engine limits and
reference curves) into a PostgreSQL history, for a workshop whose PCs share one server.
It refuses a database that already holds tests, unless --merge is given: then the tests
there stay, the ones already copied are not copied again, and their engine limits and
references win. Afterwards the counts and every curve, byte for byte, are checked, and it
says the line to write in the settings file. The password is never shown.</source>
        <translation>history copy copia cada ficha de vehículo y cada prueba guardada (curvas, diagnósticos,
límites de motor y curvas de referencia) en un historial PostgreSQL, para un taller cuyos PC
comparten un servidor. Rechaza una base de datos que ya tenga pruebas, salvo con --merge:
entonces las pruebas que hay se quedan, las ya copiadas no se copian otra vez, y sus límites
de motor y referencias prevalecen. Después se comprueban los recuentos y cada curva, byte a
byte, y dice la línea que hay que escribir en el archivo de ajustes. La contraseña nunca se
muestra.</translation>
    </message>
    <message>
        <source>the PostgreSQL history (as the setting HistoryDatabase takes it)</source>
        <translation>el historial PostgreSQL (tal como lo admite el ajuste HistoryDatabase)</translation>
    </message>
    <message>
        <source>add to a database that already holds tests</source>
        <translation>añadir a una base de datos que ya tiene pruebas</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 no history, no such test, a refused target or a failed copy or
output, 2 wrong usage.</source>
        <translation>Código de salida: 0 hecho, 1 sin historial, prueba inexistente, destino rechazado o copia o
salida fallida, 2 uso incorrecto.</translation>
    </message>
    <message>
        <source>Reads the test stored in the tester, exactly as &quot;Read data&quot; in the Vexa_2751K window: the
same requests, firmware check, time-outs and messages. TEST is one of</source>
        <translation>Lee la prueba guardada en el comprobador, exactamente como &quot;Leer datos&quot; en la ventana Vexa_2751K:
las mismas peticiones, comprobación de firmware, tiempos de espera y mensajes. TEST es una de</translation>
    </message>
    <message>
        <source>Select USB&gt;PC on the tester first.</source>
        <translation>Seleccione primero USB&gt;PC en el comprobador.</translation>
    </message>
    <message>
        <source>A compression test prints the cylinder lines as the window logs them; a curve prints its
sample count and peak, with a progress bar on a terminal during the download (plain lines
on standard error otherwise). Its measures and verdict follow on standard error: one line
per finding (the rule, the measured value, the limit and where the limit comes from) and
the hints. The JSON output carries them as &quot;measures&quot; and &quot;verdict&quot;.</source>
        <translation>Una prueba de compresión imprime las líneas de los cilindros como las registra la ventana; una
curva imprime su número de muestras y su pico, con una barra de progreso en un terminal durante
la descarga (líneas simples en la salida de error en otro caso). Sus medidas y su diagnóstico
siguen en la salida de error: una línea por hallazgo (la regla, el valor medido, el límite y de
dónde viene el límite) y las indicaciones. La salida JSON los lleva como &quot;measures&quot; y
&quot;verdict&quot;.</translation>
    </message>
    <message>
        <source>write the values as CSV (cylinder or sample number, value; point decimals)</source>
        <translation>escribe los valores como CSV (número de cilindro o de muestra, valor;
decimales con punto)</translation>
    </message>
    <message>
        <source>print the result as JSON on standard output instead of text</source>
        <translation>imprime el resultado como JSON en la salida estándar en lugar de texto</translation>
    </message>
    <message>
        <source>write the one-page report as the window&apos;s &quot;Report&quot; prints it</source>
        <translation>escribe el informe de una página como lo imprime &quot;Informe&quot; en la ventana</translation>
    </message>
    <message>
        <source>judge with the limits and reference the test history holds for this
engine code (the defaults where it holds none); kept with the reading</source>
        <translation>diagnostica con los límites y la referencia que el historial tiene para
este código de motor (los valores por defecto si no tiene); se guarda con
la lectura</translation>
    </message>
    <message>
        <source>append every log line (the tester&apos;s replies included) to FILE</source>
        <translation>añade cada línea del registro (incluidas las respuestas del comprobador) a
FILE</translation>
    </message>
    <message>
        <source>keep the reading with this vehicle (its registration plate)</source>
        <translation>guarda la lectura con este vehículo (su matrícula)</translation>
    </message>
    <message>
        <source>the vehicle&apos;s VIN</source>
        <translation>el número de bastidor (VIN) del vehículo</translation>
    </message>
    <message>
        <source>the customer&apos;s name</source>
        <translation>el nombre del cliente</translation>
    </message>
    <message>
        <source>the mileage at this test, whole kilometres
(texts up to 200 characters; see &apos;vexa2751k history --help&apos;)</source>
        <translation>el kilometraje en esta prueba, en kilómetros enteros (textos de hasta 200
caracteres; vea &apos;vexa2751k history --help&apos;)</translation>
    </message>
    <message>
        <source>Ctrl+C during a curve download stops it at the tester&apos;s next report.
Exit status (about the reading, never the verdict): 0 read, 1 no tester, no reply, no data, refused by the firmware or
interrupted, 2 wrong usage.</source>
        <translation>Ctrl+C durante la descarga de una curva la detiene en el siguiente informe del comprobador.
Código de salida (sobre la lectura, nunca sobre el diagnóstico): 0 leído, 1 sin comprobador, sin
respuesta, sin datos, rechazado por el firmware o interrumpido, 2 uso incorrecto.</translation>
    </message>
    <message>
        <source>Service dump of the tester&apos;s EEPROM, as &quot;Read EEPROM&quot; in the window: addresses 0 to 2200,
one line each (&quot;17 =   255&quot;), 2,201 lines on standard output or in FILE.</source>
        <translation>Volcado de servicio de la EEPROM del comprobador, como &quot;Leer EEPROM&quot; en la ventana: direcciones 0
a 2200, una línea cada una (&quot;17 =   255&quot;), 2201 líneas en la salida estándar o en FILE.</translation>
    </message>
    <message>
        <source>write the lines to FILE instead of standard output</source>
        <translation>escribe las líneas en FILE en lugar de la salida estándar</translation>
    </message>
    <message>
        <source>Ctrl+C stops the dump at the tester&apos;s next report.
Exit status: 0 dumped, 1 no tester, no reply or interrupted, 2 wrong usage.</source>
        <translation>Ctrl+C detiene el volcado en el siguiente informe del comprobador.
Código de salida: 0 volcado, 1 sin comprobador, sin respuesta o interrumpido, 2 uso incorrecto.</translation>
    </message>
    <message>
        <source>The Vexa 2751K pressure tester from the command line, built on the same code as the
Vexa_2751K window and the VexaFlash updater.</source>
        <translation>El comprobador de presión Vexa 2751K desde la línea de comandos, con el mismo código que la
ventana Vexa_2751K y el actualizador VexaFlash.</translation>
    </message>
    <message>
        <source>commands:</source>
        <translation>comandos:</translation>
    </message>
    <message>
        <source>list the testers present, their mode and whether they can be opened</source>
        <translation>lista los comprobadores conectados, su modo y si se pueden abrir</translation>
    </message>
    <message>
        <source>read a test from the tester: petrol, diesel, hp, turbo, fsi or tdi</source>
        <translation>lee una prueba del comprobador: petrol, diesel, hp, turbo, fsi o tdi</translation>
    </message>
    <message>
        <source>service dump of the tester&apos;s EEPROM (2,201 lines)</source>
        <translation>volcado de servicio de la EEPROM del comprobador (2201 líneas)</translation>
    </message>
    <message>
        <source>write new firmware (Intel HEX) through the tester&apos;s bootloader</source>
        <translation>escribe firmware nuevo (Intel HEX) a través del bootloader del
comprobador</translation>
    </message>
    <message>
        <source>what is newer on the update server or in a folder; update from a folder</source>
        <translation>lo nuevo en el servidor de actualizaciones o en una carpeta;
actualiza desde una carpeta</translation>
    </message>
    <message>
        <source>the kept tests, newest first (of one vehicle)</source>
        <translation>las pruebas guardadas, la más reciente primero (de un vehículo)</translation>
    </message>
    <message>
        <source>one kept test: details, values, verdict; as JSON, CSV or PDF</source>
        <translation>una prueba guardada: datos, valores, diagnóstico; como JSON, CSV
o PDF</translation>
    </message>
    <message>
        <source>copy the history onto a shared PostgreSQL server</source>
        <translation>copia el historial a un servidor PostgreSQL compartido</translation>
    </message>
    <message>
        <source>this text; &apos;vexa2751k COMMAND --help&apos; describes one command</source>
        <translation>este texto; &apos;vexa2751k COMMAND --help&apos; describe un comando</translation>
    </message>
    <message>
        <source>print the program&apos;s name and version</source>
        <translation>muestra el nombre y la versión del programa</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 refused input or failed operation, 2 wrong usage.
Errors go to standard error as one line. Ctrl+C stops a download or a flash at the
tester&apos;s next report and says what state the tester is in.
The environment variable VEXA_HID_SOCKET_DIR selects emulated testers (see the README).</source>
        <translation>Código de salida: 0 éxito, 1 entrada rechazada u operación fallida, 2 uso incorrecto.
Los errores van a la salida de error en una línea. Ctrl+C detiene una descarga o una
programación en el siguiente informe del comprobador y dice en qué estado queda el comprobador.
La variable de entorno VEXA_HID_SOCKET_DIR elige comprobadores emulados (vea el README).</translation>
    </message>
    <message>
        <source>say what the update server (or, with --from, the folder) offers that is
newer, and change nothing</source>
        <translation>dice qué ofrece de nuevo el servidor de actualizaciones (o, con --from, la
carpeta) y no cambia nada</translation>
    </message>
    <message>
        <source>take the update from DIR, a folder (a USB stick, say) holding the files the
server offers: version.ini, Vexa_2751K, VexaFlash, Vexa2751K.hex and their
.minisig signatures. Every file gets the checks of the online update (the
maker&apos;s signature bound to its name and version, its size, newer only).
A newer program is put in place as the window does when it ends; newer
firmware is kept in the user&apos;s data folder for &apos;vexa2751k flash --kept&apos;.</source>
        <translation>toma la actualización de DIR, una carpeta (una memoria USB, por ejemplo)
con los archivos que ofrece el servidor: version.ini, Vexa_2751K,
VexaFlash, Vexa2751K.hex y sus firmas .minisig. Cada archivo pasa las
comprobaciones de la actualización en línea (la firma del fabricante ligada
a su nombre y versión, su tamaño, solo más nuevos). Un programa más nuevo
se instala como lo hace la ventana al cerrarse; el firmware más nuevo se
guarda en la carpeta de datos del usuario para &apos;vexa2751k flash --kept&apos;.</translation>
    </message>
    <message>
        <source>put the previous program (Vexa_2751K_old, checked against the signature kept
when it was replaced) back in place; the version left is not fetched again
by the automatic update. An installed package goes back with the package
manager instead, as the message says.</source>
        <translation>vuelve a poner el programa anterior (Vexa_2751K_old, comprobado con la
firma guardada al sustituirlo); la versión retirada no la vuelve a
descargar la actualización automática. Un paquete instalado vuelve atrás
con el gestor de paquetes, como dice el mensaje.</translation>
    </message>
    <message>
        <source>the workstation&apos;s settings file (default: the user&apos;s)</source>
        <translation>el archivo de ajustes del puesto (por defecto: el del usuario)</translation>
    </message>
    <message>
        <source>append the update&apos;s log lines to FILE</source>
        <translation>añade las líneas del registro de la actualización a FILE</translation>
    </message>
    <message>
        <source>What changes (or would change) goes to standard output, one line each; a refused file is an
error line. Exit status: 0 done or nothing newer, 1 a file refused or a change that cannot be
made, 2 wrong usage.</source>
        <translation>Lo que cambia (o cambiaría) va a la salida estándar, una línea cada cosa; un archivo rechazado
es una línea de error. Código de salida: 0 hecho o nada más nuevo, 1 un archivo rechazado o un
cambio que no se puede hacer, 2 uso incorrecto.</translation>
    </message>
</context>
<context>
    <name>vexa::history::HistoryBackup</name>
    <message>
        <source>there is no history file to copy yet.</source>
        <translation>todavía no hay ningún archivo de historial que copiar.</translation>
    </message>
    <message>
        <source>the copy cannot be written in that folder.</source>
        <translation>no se puede escribir la copia en esa carpeta.</translation>
    </message>
    <message>
        <source>the copy could not be written completely.</source>
        <translation>la copia no se pudo escribir completa.</translation>
    </message>
    <message>
        <source>the file is not a copy of a test history.</source>
        <translation>el archivo no es una copia de un historial de pruebas.</translation>
    </message>
    <message>
        <source>the file could not be found.</source>
        <translation>no se encuentra el archivo.</translation>
    </message>
    <message>
        <source>the copy is damaged.</source>
        <translation>la copia está dañada.</translation>
    </message>
    <message>
        <source>the copy was made by a newer version of this program.</source>
        <translation>la copia la hizo una versión más reciente de este programa.</translation>
    </message>
    <message>
        <source>test %1 of the copy cannot be read.</source>
        <translation>la prueba %1 de la copia no se puede leer.</translation>
    </message>
    <message>
        <source>the history&apos;s folder takes no changes.</source>
        <translation>la carpeta del historial no admite cambios.</translation>
    </message>
    <message>
        <source>the restored history did not hold every test of the copy.</source>
        <translation>el historial restaurado no contiene todas las pruebas de la copia.</translation>
    </message>
    <message>
        <source>the folder of the daily copies cannot be made.</source>
        <translation>no se puede crear la carpeta de las copias diarias.</translation>
    </message>
    <message>
        <source>the check of the copy was cancelled.</source>
        <translation>se canceló la comprobación de la copia.</translation>
    </message>
</context>
<context>
    <name>vexa::history::HistoryModel</name>
    <message>
        <source>unknown date</source>
        <translation>fecha desconocida</translation>
    </message>
    <message>
        <source>unknown test</source>
        <translation>prueba desconocida</translation>
    </message>
</context>
<context>
    <name>vexa::history::HistoryStore</name>
    <message>
        <source>its kind of test is not known</source>
        <translation>su tipo de prueba es desconocido</translation>
    </message>
    <message>
        <source>its date is impossible</source>
        <translation>su fecha es imposible</translation>
    </message>
    <message>
        <source>a cylinder&apos;s value is beyond what a tester sends</source>
        <translation>el valor de un cilindro supera lo que envía un comprobador</translation>
    </message>
    <message>
        <source>its number of samples is impossible</source>
        <translation>su número de muestras es imposible</translation>
    </message>
    <message>
        <source>the test is damaged: %1.</source>
        <translation>la prueba está dañada: %1.</translation>
    </message>
    <message>
        <source>its peak is beyond what a tester sends</source>
        <translation>su pico supera lo que envía un comprobador</translation>
    </message>
    <message>
        <source>its curve is missing</source>
        <translation>falta su curva</translation>
    </message>
    <message>
        <source>its curve does not match its number of samples</source>
        <translation>su curva no coincide con su número de muestras</translation>
    </message>
    <message>
        <source>a sample is beyond what a tester sends</source>
        <translation>una muestra supera lo que envía un comprobador</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>dañada: %1</translation>
    </message>
    <message>
        <source>the history&apos;s database could not be reached.</source>
        <translation>no se pudo acceder a la base de datos del historial.</translation>
    </message>
    <message>
        <source>the history is in use by another program and could not be written in time.</source>
        <translation>otro programa está usando el historial y no se pudo escribir a tiempo.</translation>
    </message>
    <message>
        <source>the history can only be read (its file or its server takes no changes).</source>
        <translation>el historial solo se puede leer (su archivo o su servidor no admite cambios).</translation>
    </message>
    <message>
        <source>there is no room left for the history.</source>
        <translation>no queda espacio para el historial.</translation>
    </message>
    <message>
        <source>the history&apos;s database is damaged.</source>
        <translation>la base de datos del historial está dañada.</translation>
    </message>
    <message>
        <source>the history was made by a newer version of this program, so it is only shown, not changed.</source>
        <translation>el historial lo creó una versión más reciente de este programa, así que solo se muestra, no se modifica.</translation>
    </message>
    <message>
        <source>the history&apos;s database reported a fault.</source>
        <translation>la base de datos del historial informó de un fallo.</translation>
    </message>
    <message>
        <source>limits need an engine code.</source>
        <translation>los límites necesitan un código de motor.</translation>
    </message>
    <message>
        <source>that test is not in the history.</source>
        <translation>esa prueba no está en el historial.</translation>
    </message>
    <message>
        <source>only a kept curve can be a reference.</source>
        <translation>solo una curva guardada puede ser referencia.</translation>
    </message>
    <message>
        <source>a reference needs the vehicle&apos;s engine code.</source>
        <translation>una referencia necesita el código de motor del vehículo.</translation>
    </message>
    <message>
        <source>a vehicle needs a plate or a VIN.</source>
        <translation>un vehículo necesita una matrícula o un VIN.</translation>
    </message>
    <message>
        <source>another vehicle has the plate %1.</source>
        <translation>otro vehículo ya tiene la matrícula %1.</translation>
    </message>
    <message>
        <source>that vehicle is not in the history.</source>
        <translation>ese vehículo no está en el historial.</translation>
    </message>
    <message>
        <source>the history&apos;s database server could not be verified: its certificate does not match the server&apos;s name or the CA certificate (sslmode and sslrootcert in HistoryDatabase).</source>
        <translation>no se ha podido verificar el servidor de la base de datos del historial: su certificado no coincide con el nombre del servidor o con el certificado de la CA (sslmode y sslrootcert en HistoryDatabase).</translation>
    </message>
    <message>
        <source>another vehicle without a plate has the VIN %1.</source>
        <translation>otro vehículo sin matrícula tiene el VIN %1.</translation>
    </message>
</context>
<context>
    <name>vexa::measurements</name>
    <message>
        <source>%1: the lowest peak is above the highest.</source>
        <translation>%1: el pico mínimo es mayor que el máximo.</translation>
    </message>
    <message>
        <source>%1: the lowest stable level is above the highest.</source>
        <translation>%1: el nivel estable mínimo es mayor que el máximo.</translation>
    </message>
</context>
<context>
    <name>vexa::measurements::CurveChart</name>
    <message>
        <source>Drag a frame from top left to bottom right to zoom in.
Double-click, right-click or press Esc to see the whole curve again.</source>
        <translation>Arrastre un recuadro de arriba a la izquierda hacia abajo a la derecha para ampliar.
Haga doble clic, clic derecho o pulse Esc para volver a ver toda la curva.</translation>
    </message>
    <message>
        <source>Sample %1: %2</source>
        <translation>Muestra %1: %2</translation>
    </message>
    <message>
        <source>Peak %1</source>
        <translation>Pico %1</translation>
    </message>
</context>
<context>
    <name>vexa::reports::OutputOptionsDialog</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Long side</source>
        <translation>Lado largo</translation>
    </message>
    <message>
        <source>Short side</source>
        <translation>Lado corto</translation>
    </message>
    <message>
        <source>Send report to</source>
        <translation>Enviar informe a</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Default printer</source>
        <translation>Impresora predeterminada</translation>
    </message>
    <message>
        <source>Preview Setup</source>
        <translation>Configuración de vista previa</translation>
    </message>
    <message>
        <source>Zoom (%):</source>
        <translation>Zoom (%):</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>&amp;Vista previa</translation>
    </message>
    <message>
        <source>P&amp;rinter</source>
        <translation>&amp;Impresora</translation>
    </message>
    <message>
        <source>Printer &amp;Setup...</source>
        <translation>&amp;Configurar impresora...</translation>
    </message>
    <message>
        <source>&amp;Copies:</source>
        <translation>Co&amp;pias:</translation>
    </message>
    <message>
        <source>C&amp;ollate</source>
        <translation>I&amp;ntercalar</translation>
    </message>
    <message>
        <source>&amp;Duplex:</source>
        <translation>&amp;Dúplex:</translation>
    </message>
    <message>
        <source>Preview Se&amp;tup...</source>
        <translation>Configurar vista p&amp;revia...</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Standard report</source>
        <translation>Informe estándar</translation>
    </message>
    <message>
        <source>Workshop report</source>
        <translation>Informe del taller</translation>
    </message>
    <message>
        <source>&amp;Layout:</source>
        <translation>&amp;Formato:</translation>
    </message>
</context>
<context>
    <name>vexa::reports::ReportPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Guardar...</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Whole page</source>
        <translation>Página completa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Guardar informe</translation>
    </message>
</context>
<context>
    <name>vexa::session::TesterSession</name>
    <message>
        <source>the tester did not answer for %1 seconds</source>
        <translation>el comprobador no respondió durante %1 segundos</translation>
    </message>
    <message>
        <source>for %1 seconds the tester sent only replies that could not be used (%2, the last: %3)</source>
        <translation>durante %1 segundos el comprobador solo envió respuestas inservibles (%2; la última: %3)</translation>
    </message>
    <message>
        <source>1 reply</source>
        <translation>1 respuesta</translation>
    </message>
    <message>
        <source>%1 replies</source>
        <translation>%1 respuestas</translation>
    </message>
</context>
<context>
    <name>vexa::settings</name>
    <message>
        <source>No keyring of the desktop answered, so the passwords stay in the settings file &quot;%1&quot;, which only your user can read.

When a keyring (such as GNOME Keyring) runs, they move into it at the next start.</source>
        <translation>Ningún llavero del escritorio ha respondido, así que las contraseñas siguen en el archivo de ajustes «%1», que solo su usuario puede leer.

Cuando haya un llavero en marcha (por ejemplo GNOME Keyring), pasarán a él en el próximo inicio.</translation>
    </message>
</context>
<context>
    <name>vexa::update::KeptFirmware</name>
    <message>
        <source>no firmware is kept</source>
        <translation>no hay ningún firmware guardado</translation>
    </message>
    <message>
        <source>no firmware %1 is kept</source>
        <translation>no hay guardado ningún firmware %1</translation>
    </message>
    <message>
        <source>the kept firmware %1 could not be verified (%2)</source>
        <translation>no se pudo comprobar el firmware guardado %1 (%2)</translation>
    </message>
</context>
<context>
    <name>vexa::update::UpdateSource</name>
    <message>
        <source>the signature file is missing in the folder</source>
        <translation>falta el archivo de firma en la carpeta</translation>
    </message>
    <message>
        <source>the signature file is not one</source>
        <translation>el archivo de firma no es una firma</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>no se puede escribir %1</translation>
    </message>
    <message>
        <source>larger than its limit of %1 bytes</source>
        <translation>mayor que su límite de %1 bytes</translation>
    </message>
    <message>
        <source>cannot store %1</source>
        <translation>no se puede guardar %1</translation>
    </message>
</context>
<context>
    <name>vexa::update::Updater</name>
    <message>
        <source>Transfer timed out</source>
        <translation>Tiempo de transferencia agotado</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be verified (%2) and has been deleted.</source>
        <translation>No se ha podido verificar el archivo &quot;%1&quot; (%2) y se ha borrado.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be verified (%2); it could not be deleted and is not used.</source>
        <translation>No se ha podido verificar el archivo &quot;%1&quot; (%2); no se ha podido borrar y no se utiliza.</translation>
    </message>
    <message>
        <source>The update server could not be reached over a verified encrypted connection (TLS): %1.
Nothing was downloaded.</source>
        <translation>No se ha podido conectar con el servidor de actualizaciones mediante una conexión cifrada verificada (TLS): %1.
No se ha descargado nada.</translation>
    </message>
    <message>
        <source>Version %1 of Vexa_2751K is available, but this program cannot update itself: its folder &quot;%2&quot; cannot be written.

If the program was installed as a package, install the newer package (with your system&apos;s package manager or software centre). Otherwise ask whoever installed it to put the new version in place.</source>
        <translation>La versión %1 de Vexa_2751K está disponible, pero este programa no puede actualizarse solo: no se puede escribir en su carpeta &quot;%2&quot;.

Si el programa se instaló como paquete, instale el paquete más reciente (con el gestor de paquetes o el centro de software del sistema). Si no, pida a quien lo instaló que coloque la nueva versión.</translation>
    </message>
    <message>
        <source>New firmware for 2751K has been found,<byte value="xd"/>
press OK to update.</source>
        <translation>Se ha encontrado un firmware nuevo para el 2751K,<byte value="xd"/>
pulse OK para actualizar.</translation>
    </message>
    <message>
        <source>This program was installed as a package: its folder &quot;%1&quot; cannot be written. Go back to the previous version with your system&apos;s package manager (for example: sudo apt-get install vexa-2751k=VERSION).</source>
        <translation>Este programa se instaló como paquete: su carpeta &quot;%1&quot; no se puede escribir. Vuelva a la versión anterior con el gestor de paquetes del sistema (por ejemplo: sudo apt-get install vexa-2751k=VERSION).</translation>
    </message>
    <message>
        <source>There is no previous version (%1) in &quot;%2&quot;.</source>
        <translation>No hay versión anterior (%1) en &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The previous version has no kept signature, so it cannot be checked; it is not put back.</source>
        <translation>La versión anterior no tiene firma guardada, así que no se puede comprobar; no se restaura.</translation>
    </message>
    <message>
        <source>The previous version does not match its kept signature (%1); it is not put back.</source>
        <translation>La versión anterior no coincide con su firma guardada (%1); no se restaura.</translation>
    </message>
    <message>
        <source>Version %1 of Vexa_2751K is put back when the program ends.</source>
        <translation>La versión %1 de Vexa_2751K se restaura al cerrar el programa.</translation>
    </message>
    <message>
        <source>First keep a copy of the tester&apos;s EEPROM</source>
        <translation>Guardar antes una copia de la EEPROM del comprobador</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Actualización del firmware</translation>
    </message>
    <message>
        <source>The tester&apos;s EEPROM could not be read and kept, so its state before the update is not on record.

Update the firmware anyway?</source>
        <translation>No se ha podido leer y guardar la EEPROM del comprobador, así que su estado antes de la actualización no queda registrado.

¿Actualizar el firmware de todos modos?</translation>
    </message>
</context>
</TS>
