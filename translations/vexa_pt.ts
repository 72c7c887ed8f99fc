<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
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
        <translation>pode ser aberto</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permissão negada</translation>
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
        <translation>comprimento de relatório impossível</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>não pode ser aberto</translation>
    </message>
    <message>
        <source>Then unplug the tester and plug it in again.</source>
        <translation>Depois desligue o aparelho de teste e volte a ligá-lo.</translation>
    </message>
    <message>
        <source>The udev rule %1 is installed but was not in force when the tester was plugged in. Run:
    %2
%3
If it still fails, log in at the computer itself (the rule lets the local user open the tester).</source>
        <translation>A regra udev %1 está instalada, mas não estava ativa quando o aparelho de teste foi ligado. Execute:
    %2
%3
Se continuar a falhar, inicie sessão no próprio computador (a regra permite ao utilizador local abrir o aparelho).</translation>
    </message>
    <message>
        <source>The package installs the rule as %1; in the program&apos;s source tree it is %2 (run the command in the folder that holds it).</source>
        <translation>O pacote instala a regra como %1; no código-fonte do programa é %2 (execute o comando na pasta que a contém).</translation>
    </message>
    <message>
        <source>The rule is %1.</source>
        <translation>A regra é %1.</translation>
    </message>
    <message>
        <source>Linux lets only the administrator open the tester until the udev rule that comes with the program is installed. %1 Run:
    %2
%3</source>
        <translation>O Linux só permite ao administrador abrir o aparelho de teste até ser instalada a regra udev fornecida com o programa. %1 Execute:
    %2
%3</translation>
    </message>
    <message>
        <source>Another program holds the tester: close it (the updater VexaFlash, or a second copy of this program).
%1</source>
        <translation>Outro programa está a usar o aparelho de teste: feche-o (o atualizador VexaFlash ou uma segunda cópia deste programa).
%1</translation>
    </message>
    <message>
        <source>The tester left while it was being opened. Plug it in again.</source>
        <translation>O aparelho de teste desligou-se enquanto era aberto. Volte a ligá-lo.</translation>
    </message>
    <message>
        <source>The device says its reports are longer than a USB HID report can be: it is not a working 2751K tester and is not used.</source>
        <translation>O dispositivo indica relatórios mais longos do que um relatório USB HID pode ter: não é um aparelho 2751K funcional e não é usado.</translation>
    </message>
    <message>
        <source>Unplug the tester and plug it in again. If it happens again, try another USB port or cable.</source>
        <translation>Desligue o aparelho de teste e volte a ligá-lo. Se voltar a acontecer, experimente outra porta ou cabo USB.</translation>
    </message>
    <message>
        <source>%1 was found but cannot be opened: %2.</source>
        <translation>%1 foi encontrado, mas não pode ser aberto: %2.</translation>
    </message>
</context>
<context>
    <name>Diagnosis</name>
    <message>
        <source>reference: test %1 of %2</source>
        <translation>referência: teste %1 de %2</translation>
    </message>
    <message>
        <source>no verdict</source>
        <translation>sem veredicto</translation>
    </message>
    <message>
        <source>good</source>
        <translation>bom</translation>
    </message>
    <message>
        <source>check</source>
        <translation>verificar</translation>
    </message>
    <message>
        <source>fault</source>
        <translation>avaria</translation>
    </message>
    <message>
        <source>lowest cylinder at least %1 %2</source>
        <translation>cilindro mais baixo pelo menos %1 %2</translation>
    </message>
    <message>
        <source>lowest cylinder at least %1 % of the highest</source>
        <translation>cilindro mais baixo pelo menos %1 % do mais alto</translation>
    </message>
    <message>
        <source>cylinders at most %1 %2 apart</source>
        <translation>diferença entre cilindros no máximo %1 %2</translation>
    </message>
    <message>
        <source>peak at least %1 %2</source>
        <translation>pico pelo menos %1 %2</translation>
    </message>
    <message>
        <source>peak at most %1 %2</source>
        <translation>pico no máximo %1 %2</translation>
    </message>
    <message>
        <source>stable level at least %1 %2</source>
        <translation>nível estável pelo menos %1 %2</translation>
    </message>
    <message>
        <source>stable level at most %1 %2</source>
        <translation>nível estável no máximo %1 %2</translation>
    </message>
    <message>
        <source>peak within ±%1 % of the reference&apos;s %2</source>
        <translation>pico dentro de ±%1 % do %2 da referência</translation>
    </message>
    <message>
        <source>stable level within ±%1 % of the reference&apos;s %2</source>
        <translation>nível estável dentro de ±%1 % do %2 da referência</translation>
    </message>
    <message>
        <source>check: %1</source>
        <translation>verificar: %1</translation>
    </message>
    <message>
        <source>fault: %1</source>
        <translation>avaria: %1</translation>
    </message>
    <message>
        <source>%1 away</source>
        <translation>%1 de desvio</translation>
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
        <translation>%1: %2; medido %3; limite segundo %4</translation>
    </message>
    <message>
        <source>Cylinder %1: try a wet test (a little oil in the cylinder, then measure again): a rise points at the rings, no rise at the valves.</source>
        <translation>Cilindro %1: faça um teste húmido (um pouco de óleo no cilindro e volte a medir): uma subida aponta para os segmentos, sem subida para as válvulas.</translation>
    </message>
    <message>
        <source>Cylinder %1: on a diesel a wet test is not advised (oil can damage the engine and the result is not conclusive); look at the valves, the rings and the injector seal instead.</source>
        <translation>Cilindro %1: num diesel não se aconselha o teste húmido (o óleo pode danificar o motor e o resultado não é conclusivo); verifique antes as válvulas, os segmentos e a vedação do injetor.</translation>
    </message>
    <message>
        <source>Cylinders %1 are neighbours and both low: check the head gasket between them.</source>
        <translation>Os cilindros %1 são vizinhos e ambos baixos: verifique a junta da cabeça entre eles.</translation>
    </message>
    <message>
        <source>engine limits for %1</source>
        <translation>limites do motor %1</translation>
    </message>
    <message>
        <source>default: petrol service-manual minimums run from 6,9 to 10,8 bar</source>
        <translation>predefinição: os mínimos dos manuais de oficina a gasolina vão de 6,9 a 10,8 bar</translation>
    </message>
    <message>
        <source>default: diesel service-manual limits run from 18 to 24 bar</source>
        <translation>predefinição: os limites dos manuais de oficina diesel vão de 18 a 24 bar</translation>
    </message>
    <message>
        <source>default: manuals ask 70 to 75 % of the highest; check at CompressionWarnPercent (%1 %)</source>
        <translation>predefinição: os manuais pedem 70 a 75 % do mais alto; verificar a partir de CompressionWarnPercent (%1 %)</translation>
    </message>
    <message>
        <source>default: manuals allow 1 to 3 bar between cylinders; within 10 % is good practice</source>
        <translation>predefinição: os manuais admitem 1 a 3 bar entre cilindros; dentro de 10 % é boa prática</translation>
    </message>
    <message>
        <source>default: diesel manuals allow 2 to 3 bar between cylinders</source>
        <translation>predefinição: os manuais diesel admitem 2 a 3 bar entre cilindros</translation>
    </message>
</context>
<context>
    <name>DiagnosisPanel</name>
    <message>
        <source>Verdict: %1</source>
        <translation>Veredicto: %1</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Sugestão: %1</translation>
    </message>
    <message numerus="yes">
        <source>Every rule met (%n rule(s) applied).</source>
        <translation>
            <numerusform>Regra cumprida (%n regra aplicada).</numerusform>
            <numerusform>Todas as regras cumpridas (%n regras aplicadas).</numerusform>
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
        <translation>não medido</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Diferença</translation>
    </message>
    <message>
        <source>No cylinder was measured.</source>
        <translation>Nenhum cilindro foi medido.</translation>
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
        <translation>Média</translation>
    </message>
    <message>
        <source>Stable level</source>
        <translation>Nível estável</translation>
    </message>
    <message>
        <source>Stable for</source>
        <translation>Estável durante</translation>
    </message>
    <message numerus="yes">
        <source>%n sample(s)</source>
        <translation>
            <numerusform>%n amostra</numerusform>
            <numerusform>%n amostras</numerusform>
        </translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Amostras</translation>
    </message>
    <message>
        <source>No rule applies: a curve is judged by the limits or the reference curve of the vehicle&apos;s engine code (see the history).</source>
        <translation>Nenhuma regra se aplica: uma curva é avaliada pelos limites ou pela curva de referência do código do motor do veículo (ver o histórico).</translation>
    </message>
</context>
<context>
    <name>EngineLimitsDialog</name>
    <message>
        <source>not set</source>
        <translation>não definido</translation>
    </message>
    <message>
        <source>Engine limits</source>
        <translation>Limites do motor</translation>
    </message>
    <message>
        <source>Compression (bar)</source>
        <translation>Compressão (bar)</translation>
    </message>
    <message>
        <source>Lowest cylinder</source>
        <translation>Cilindro mais baixo</translation>
    </message>
    <message>
        <source>Highest minus lowest</source>
        <translation>Mais alto menos mais baixo</translation>
    </message>
    <message>
        <source>Lowest &amp;cylinder at least</source>
        <translation>&amp;Cilindro mais baixo no mínimo</translation>
    </message>
    <message>
        <source>Highest minus lowest at &amp;most</source>
        <translation>Mais alto menos mais baixo no &amp;máximo</translation>
    </message>
    <message>
        <source>Curves (in the test&apos;s unit)</source>
        <translation>Curvas (na unidade do teste)</translation>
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
        <translation>Nível estável mínimo</translation>
    </message>
    <message>
        <source>Stable level at most</source>
        <translation>Nível estável máximo</translation>
    </message>
    <message>
        <source>Empty fields keep the default rules. A test keeps the verdict it was given; new limits judge the readings to come.</source>
        <translation>Os campos vazios mantêm as regras predefinidas. Um teste mantém o diagnóstico que recebeu; os novos limites avaliam as leituras seguintes.</translation>
    </message>
    <message>
        <source>&amp;Engine code</source>
        <translation>Código do mo&amp;tor</translation>
    </message>
    <message>
        <source>Give the engine code these limits are for.</source>
        <translation>Indique o código do motor a que estes limites se aplicam.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a limit (a number from 0 to 9999, or empty).</source>
        <translation>%1: «%2» não é um limite (um número de 0 a 9999, ou vazio).</translation>
    </message>
    <message>
        <source>The limits were not kept: %1</source>
        <translation>Os limites não foram guardados: %1</translation>
    </message>
    <message>
        <source>Reading the limits ...</source>
        <translation>A ler os limites ...</translation>
    </message>
    <message>
        <source>The limits could not be read: %1</source>
        <translation>Não foi possível ler os limites: %1</translation>
    </message>
    <message>
        <source>Saving the limits ...</source>
        <translation>A guardar os limites ...</translation>
    </message>
</context>
<context>
    <name>FlashSequence</name>
    <message>
        <source>the tester did not answer in time</source>
        <translation>o aparelho de teste não respondeu a tempo</translation>
    </message>
    <message>
        <source>the connection to the tester was lost during the update</source>
        <translation>a ligação ao aparelho de teste perdeu-se durante a atualização</translation>
    </message>
</context>
<context>
    <name>HistoryForm</name>
    <message>
        <source>no vehicle</source>
        <translation>sem veículo</translation>
    </message>
    <message>
        <source>Compare tests</source>
        <translation>Comparar testes</translation>
    </message>
    <message>
        <source>Select two or more tests of one sort: compression tests, or curves of one kind.</source>
        <translation>Selecione dois ou mais testes do mesmo tipo: testes de compressão ou curvas de um só tipo.</translation>
    </message>
    <message>
        <source>Compression (bar)</source>
        <translation>Compressão (bar)</translation>
    </message>
    <message>
        <source>Pressure curves (%1)</source>
        <translation>Curvas de pressão (%1)</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Amostra</translation>
    </message>
    <message>
        <source>Test history</source>
        <translation>Histórico de testes</translation>
    </message>
    <message>
        <source>Search plate, customer, notes</source>
        <translation>Procurar matrícula, cliente, notas</translation>
    </message>
    <message>
        <source>All tests</source>
        <translation>Todos os testes</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>The history cannot be shown: %1</source>
        <translation>Não é possível mostrar o histórico: %1</translation>
    </message>
    <message>
        <source>Shown read-only: %1</source>
        <translation>Apenas leitura: %1</translation>
    </message>
    <message>
        <source>Shared history on %1</source>
        <translation>Histórico partilhado em %1</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>Não é possível ler o histórico: %1</translation>
    </message>
    <message>
        <source>This test cannot be read: %1</source>
        <translation>Não é possível ler este teste: %1</translation>
    </message>
    <message>
        <source>it is gone.</source>
        <translation>já não existe.</translation>
    </message>
    <message>
        <source>%1, %2 (tester firmware %3, program %4)</source>
        <translation>%1, %2 (firmware do aparelho %3, programa %4)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Compression analysis&lt;/b&gt; (each cylinder against the highest; below %1 % is flagged)</source>
        <translation>&lt;b&gt;Análise de compressão&lt;/b&gt; (cada cilindro face ao mais alto; assinalado abaixo de %1 %)</translation>
    </message>
    <message>
        <source>Cyl # %1</source>
        <translation>Cil. # %1</translation>
    </message>
    <message>
        <source>low</source>
        <translation>baixo</translation>
    </message>
    <message>
        <source>The vehicle details could not be saved: %1</source>
        <translation>Não foi possível guardar os dados do veículo: %1</translation>
    </message>
    <message>
        <source>The report could not be opened.<byte value="xd"/>
</source>
        <translation>Não foi possível abrir o relatório.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The report could not be saved.<byte value="xd"/>
</source>
        <translation>Não foi possível guardar o relatório.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Save the report as PDF</source>
        <translation>Guardar o relatório como PDF</translation>
    </message>
    <message>
        <source>The tests could not be exported to %1.</source>
        <translation>Não foi possível exportar os testes para %1.</translation>
    </message>
    <message>
        <source>Export the selected tests</source>
        <translation>Exportar os testes selecionados</translation>
    </message>
    <message>
        <source>The chart could not be saved as %1.</source>
        <translation>Não foi possível guardar o gráfico como %1.</translation>
    </message>
    <message>
        <source>Save the chart as PNG</source>
        <translation>Guardar o gráfico como PNG</translation>
    </message>
    <message>
        <source>Save the chart as SVG</source>
        <translation>Guardar o gráfico como SVG</translation>
    </message>
    <message>
        <source>Delete this test and its vehicle details for good?</source>
        <translation>Eliminar definitivamente este teste e os dados do veículo?</translation>
    </message>
    <message>
        <source>Delete these %1 tests and their vehicle details for good?</source>
        <translation>Eliminar definitivamente estes %1 testes e os dados dos veículos?</translation>
    </message>
    <message>
        <source>The tests could not be deleted: %1</source>
        <translation>Não foi possível eliminar os testes: %1</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;De</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;Até</translation>
    </message>
    <message>
        <source>Save &amp;details</source>
        <translation>G&amp;uardar dados</translation>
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
        <translation>Marca e m&amp;odelo</translation>
    </message>
    <message>
        <source>M&amp;ileage</source>
        <translation>Qui&amp;lometragem</translation>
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
        <translation>Relatór&amp;io</translation>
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
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>The engine code selects the engine&apos;s limits and reference curves.</source>
        <translation>O código do motor seleciona os limites e as curvas de referência do motor.</translation>
    </message>
    <message>
        <source>Engine c&amp;ode</source>
        <translation>Código do mo&amp;tor</translation>
    </message>
    <message>
        <source>Mark as reference</source>
        <translation>Marcar como referência</translation>
    </message>
    <message>
        <source>Opening the shared history on %1 ...</source>
        <translation>A abrir o histórico partilhado em %1 ...</translation>
    </message>
    <message>
        <source>This curve is the reference for engine %1.</source>
        <translation>Esta curva é a referência do motor %1.</translation>
    </message>
    <message>
        <source>Grey: the reference for engine %1 (test of %2).</source>
        <translation>A cinzento: a referência do motor %1 (teste de %2).</translation>
    </message>
    <message>
        <source>Judged now: kept without a verdict.</source>
        <translation>Avaliado agora: guardado sem veredicto.</translation>
    </message>
    <message>
        <source>Unmark reference</source>
        <translation>Retirar referência</translation>
    </message>
    <message>
        <source>Only a curve can be a reference.</source>
        <translation>Só uma curva pode ser referência.</translation>
    </message>
    <message>
        <source>Enter the vehicle&apos;s engine code first: a reference is kept per engine code.</source>
        <translation>Introduza primeiro o código do motor do veículo: a referência é guardada por código do motor.</translation>
    </message>
    <message>
        <source>A new curve of this kind for engine %1 is drawn over this one in grey.</source>
        <translation>Uma nova curva deste tipo para o motor %1 é desenhada a cinzento sobre esta.</translation>
    </message>
    <message>
        <source>The reference could not be changed: %1</source>
        <translation>Não foi possível alterar a referência: %1</translation>
    </message>
    <message>
        <source>&amp;Limits...</source>
        <translation>&amp;Faixas limite...</translation>
    </message>
    <message>
        <source>The workshop&apos;s own limits for this engine code</source>
        <translation>Os limites próprios da oficina para este código de motor</translation>
    </message>
    <message>
        <source>the history cannot be written now.</source>
        <translation>agora não é possível escrever no histórico.</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Definições...</translation>
    </message>
    <message>
        <source>Vehicle &amp;history</source>
        <translation>&amp;Histórico do veículo</translation>
    </message>
    <message>
        <source>Reference: %1</source>
        <translation>Referência: %1</translation>
    </message>
    <message>
        <source>Reading the history ...</source>
        <translation>A ler o histórico ...</translation>
    </message>
    <message>
        <source>Reading the test ...</source>
        <translation>A ler o teste ...</translation>
    </message>
    <message>
        <source>Deleting ...</source>
        <translation>A eliminar ...</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>Date and time</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Veículo</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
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
        <translation>sem amostras</translation>
    </message>
    <message>
        <source>peak %1 %2, %3 samples</source>
        <translation>pico %1 %2, %3 amostras</translation>
    </message>
</context>
<context>
    <name>ReportSettings</name>
    <message>
        <source>Output Options</source>
        <translation>Opções de saída</translation>
    </message>
    <message>
        <source>Report Status</source>
        <translation>Estado do relatório</translation>
    </message>
    <message>
        <source>Report Preview</source>
        <translation>Pré-visualização do relatório</translation>
    </message>
    <message>
        <source>Generating page %p</source>
        <translation>A gerar a página %p</translation>
    </message>
    <message>
        <source>Printing page %p</source>
        <translation>A imprimir a página %p</translation>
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
        <translation>Não foi possível guardar o relatório.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The report could not be generated:<byte value="xd"/>
</source>
        <translation>Não foi possível gerar o relatório:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation>Não foi possível escrever &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not be started.</source>
        <translation>Não foi possível iniciar a impressora &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the report.</source>
        <translation>A impressora &quot;%1&quot; não aceitou o relatório.</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>Não há nenhuma impressora instalada.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not available.</source>
        <translation>A impressora &quot;%1&quot; não está disponível.</translation>
    </message>
</context>
<context>
    <name>ReportTemplate</name>
    <message>
        <source>COMPRESSION TEST</source>
        <translation>TESTE DE COMPRESSÃO</translation>
    </message>
    <message>
        <source>HIGH PRESSURE COMMON RAIL</source>
        <translation>ALTA PRESSÃO COMMON RAIL</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The update server &quot;%1&quot; is not an address: give a host name or IP address, with &quot;:port&quot; if it is not 21 (an IPv6 address in brackets).</source>
        <translation>O servidor de atualizações «%1» não é um endereço: indique um nome de anfitrião ou endereço IP, com «:porta» se não for a 21 (um endereço IPv6 entre parênteses retos).</translation>
    </message>
    <message>
        <source>The public key is not a minisign public key (the base64 line of its .pub file).</source>
        <translation>A chave pública não é uma chave pública minisign (a linha em base64 do seu ficheiro .pub).</translation>
    </message>
    <message>
        <source>The CA file &quot;%1&quot; does not exist.</source>
        <translation>O ficheiro CA «%1» não existe.</translation>
    </message>
    <message>
        <source>The user name and the password must be one line each.</source>
        <translation>O utilizador e a palavra-passe devem ocupar uma só linha cada.</translation>
    </message>
    <message>
        <source>The history database &quot;%1&quot; is not a PostgreSQL address: postgresql://user@host:port/database.</source>
        <translation>A base de dados do histórico «%1» não é um endereço PostgreSQL: postgresql://utilizador@anfitrião:porta/base_de_dados.</translation>
    </message>
    <message>
        <source>The history database &quot;%1&quot; is a folder: give a file.</source>
        <translation>A base de dados do histórico «%1» é uma pasta: indique um ficheiro.</translation>
    </message>
    <message>
        <source>The compression warning must be between 0 and 100 %.</source>
        <translation>O aviso de compressão deve estar entre 0 e 100 %.</translation>
    </message>
    <message>
        <source>The report layout must be &quot;standard&quot; or &quot;workshop&quot;.</source>
        <translation>O formato do relatório deve ser «standard» ou «workshop».</translation>
    </message>
    <message>
        <source>The theme must be &quot;system&quot;, &quot;light&quot; or &quot;dark&quot;.</source>
        <translation>O tema deve ser «system», «light» ou «dark».</translation>
    </message>
    <message>
        <source>The logo must be a PNG or SVG file.</source>
        <translation>O logótipo deve ser um ficheiro PNG ou SVG.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; does not exist.</source>
        <translation>O logótipo «%1» não existe.</translation>
    </message>
    <message>
        <source>The workshop&apos;s name, phone and technician must be one line each.</source>
        <translation>O nome, o telefone e o técnico da oficina devem ocupar uma só linha cada.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; is larger than 8 MB.</source>
        <translation>O logótipo «%1» tem mais de 8 MB.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; cannot be read: %2</source>
        <translation>Não é possível ler o logótipo «%1»: %2</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made.</source>
        <translation>Não é possível criar a pasta «%1».</translation>
    </message>
    <message>
        <source>The logo cannot be copied to &quot;%1&quot;: %2</source>
        <translation>Não é possível copiar o logótipo para «%1»: %2</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Workshop (on the workshop report)</source>
        <translation>Oficina (no relatório da oficina)</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>A&amp;ddress:</source>
        <translation>&amp;Endereço:</translation>
    </message>
    <message>
        <source>&amp;Phone:</source>
        <translation>Tele&amp;fone:</translation>
    </message>
    <message>
        <source>PNG or SVG file</source>
        <translation>Ficheiro PNG ou SVG</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Escolher...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>L&amp;ogo:</source>
        <translation>&amp;Logótipo:</translation>
    </message>
    <message>
        <source>&amp;Technician:</source>
        <translation>T&amp;écnico:</translation>
    </message>
    <message>
        <source>Reports and verdicts</source>
        <translation>Relatórios e diagnósticos</translation>
    </message>
    <message>
        <source>Standard report</source>
        <translation>Relatório normal</translation>
    </message>
    <message>
        <source>Workshop report</source>
        <translation>Relatório da oficina</translation>
    </message>
    <message>
        <source>Report la&amp;yout:</source>
        <translation>Fo&amp;rmato do relatório:</translation>
    </message>
    <message>
        <source> % of the highest</source>
        <translation> % do mais alto</translation>
    </message>
    <message>
        <source>Compression warnin&amp;g below:</source>
        <translation>&amp;Aviso de compressão abaixo de:</translation>
    </message>
    <message>
        <source>Update server</source>
        <translation>Servidor de atualizações</translation>
    </message>
    <message>
        <source>host or host:port; empty: no update check</source>
        <translation>anfitrião ou anfitrião:porta; vazio: sem procurar atualizações</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Servidor:</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Pasta:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Utilizador:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>Pala&amp;vra-passe:</translation>
    </message>
    <message>
        <source>Use T&amp;LS (certificate checked)</source>
        <translation>Usar &amp;TLS (certificado verificado)</translation>
    </message>
    <message>
        <source>empty: the system&apos;s certificates</source>
        <translation>vazio: os certificados do sistema</translation>
    </message>
    <message>
        <source>&amp;CA file:</source>
        <translation>Ficheiro &amp;CA:</translation>
    </message>
    <message>
        <source>the base64 line of the minisign .pub file</source>
        <translation>a linha em base64 do ficheiro .pub do minisign</translation>
    </message>
    <message>
        <source>Public &amp;key:</source>
        <translation>Chave p&amp;ública:</translation>
    </message>
    <message>
        <source>History and program</source>
        <translation>Histórico e programa</translation>
    </message>
    <message>
        <source>empty: the history file in the user&apos;s data folder; or postgresql://user@host/database</source>
        <translation>vazio: o ficheiro do histórico na pasta de dados do utilizador; ou postgresql://utilizador@anfitrião/base_de_dados</translation>
    </message>
    <message>
        <source>&amp;History database:</source>
        <translation>Base de dados do &amp;histórico:</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>O idioma do ambiente de trabalho</translation>
    </message>
    <message>
        <source>L&amp;anguage:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>The desktop&apos;s</source>
        <translation>O do ambiente de trabalho</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Th&amp;eme:</source>
        <translation>Te&amp;ma:</translation>
    </message>
    <message>
        <source>Language, theme, update server and history database take effect at the next start.</source>
        <translation>O idioma, o tema, o servidor de atualizações e a base de dados do histórico aplicam-se no próximo arranque.</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;.</source>
        <translation>Não foi possível guardar as definições em «%1».</translation>
    </message>
    <message>
        <source>Choose the workshop&apos;s logo</source>
        <translation>Escolher o logótipo da oficina</translation>
    </message>
    <message>
        <source>Pictures (*.png *.svg)</source>
        <translation>Imagens (*.png *.svg)</translation>
    </message>
    <message>
        <source>Choose the CA certificates</source>
        <translation>Escolher os certificados CA</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt);;All files (*)</source>
        <translation>Certificados (*.pem *.crt);;Todos os ficheiros (*)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Vexa 2751K pressure tester</source>
        <translation>Aparelho de teste de pressão Vexa 2751K</translation>
    </message>
    <message>
        <source>Select function</source>
        <translation>Selecione a função</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Guardar em PDF</translation>
    </message>
    <message>
        <source>Read EEPROM</source>
        <translation>Ler EEPROM</translation>
    </message>
    <message>
        <source>Progress...[%d%%]</source>
        <translation>Progresso...[%d%%]</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>2751K connected</source>
        <translation>2751K ligado</translation>
    </message>
    <message>
        <source>Waiting for device ....</source>
        <translation>À espera do dispositivo ....</translation>
    </message>
    <message>
        <source>2751K in bootloader mode (left to the updater)</source>
        <translation>2751K em modo bootloader (deixado ao atualizador)</translation>
    </message>
    <message>
        <source>2751K found but cannot be opened</source>
        <translation>2751K encontrado, mas não pode ser aberto</translation>
    </message>
    <message>
        <source>The 2751K tester</source>
        <translation>O aparelho de teste 2751K</translation>
    </message>
    <message>
        <source>The tester sent a reply that could not be read.<byte value="xd"/>
Please try again.</source>
        <translation>O aparelho de teste enviou uma resposta ilegível.<byte value="xd"/>
Tente novamente.</translation>
    </message>
    <message>
        <source>No data has been received!<byte value="xd"/>
Select USB&gt;PC function in 2751K</source>
        <translation>Não foram recebidos dados!<byte value="xd"/>
Selecione a função USB&gt;PC no 2751K</translation>
    </message>
    <message>
        <source>Kept tests (Ctrl+H)</source>
        <translation>Testes guardados (Ctrl+H)</translation>
    </message>
    <message>
        <source>This reading could not be kept in the test history: %1<byte value="xd"/>
It can still be reported and printed as usual.</source>
        <translation>Esta leitura não pôde ser guardada no histórico: %1<byte value="xd"/>
Pode ainda assim gerar o relatório e imprimi-lo como de costume.</translation>
    </message>
    <message>
        <source>Option not available, 2751K firmware must be updated to enable this function.</source>
        <translation>Opção indisponível: é preciso atualizar o firmware do 2751K para ativar esta função.</translation>
    </message>
    <message>
        <source>No data available !</source>
        <translation>Sem dados disponíveis!</translation>
    </message>
    <message>
        <source>The curve download has stopped: %1.<byte value="xd"/>
Select USB&gt;PC function in 2751K and read the data again.</source>
        <translation>A transferência da curva parou: %1.<byte value="xd"/>
Selecione a função USB&gt;PC no 2751K e leia os dados novamente.</translation>
    </message>
    <message>
        <source>The report could not be opened.<byte value="xd"/>
</source>
        <translation>Não foi possível abrir o relatório.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The report could not be saved.<byte value="xd"/>
</source>
        <translation>Não foi possível guardar o relatório.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>H&amp;ome</source>
        <translation>&amp;Início</translation>
    </message>
    <message>
        <source>&amp;Read data</source>
        <translation>&amp;Ler dados</translation>
    </message>
    <message>
        <source>Re&amp;port</source>
        <translation>&amp;Relatório</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Histórico</translation>
    </message>
    <message>
        <source>Read the selected test from the tester (F5)</source>
        <translation>Ler do aparelho o teste selecionado (F5)</translation>
    </message>
    <message>
        <source>Preview, print or save the report (Ctrl+P)</source>
        <translation>Pré-visualizar, imprimir ou guardar o relatório (Ctrl+P)</translation>
    </message>
    <message>
        <source>Back to the start view (Alt+Home)</source>
        <translation>Voltar à vista inicial (Alt+Home)</translation>
    </message>
    <message>
        <source>Tester connection</source>
        <translation>Ligação do aparelho de teste</translation>
    </message>
    <message>
        <source>Tester state</source>
        <translation>Estado do aparelho de teste</translation>
    </message>
    <message>
        <source>Program version</source>
        <translation>Versão do programa</translation>
    </message>
    <message>
        <source>%1, cylinders in bar: %2</source>
        <translation>%1, cilindros em bar: %2</translation>
    </message>
    <message>
        <source>%1: peak %2 %3, lowest %4 %3, %5 samples</source>
        <translation>%1: pico %2 %3, mínimo %4 %3, %5 amostras</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Update from folder...</source>
        <translation>Atualizar a partir de pasta...</translation>
    </message>
    <message>
        <source>Folder with the update files</source>
        <translation>Pasta com os ficheiros de atualização</translation>
    </message>
    <message>
        <source>Restore previous version</source>
        <translation>Repor a versão anterior</translation>
    </message>
    <message>
        <source>From the folder:</source>
        <translation>Da pasta:</translation>
    </message>
    <message>
        <source>The folder holds nothing newer than this program and the tester.</source>
        <translation>A pasta não contém nada mais recente do que este programa e o aparelho de teste.</translation>
    </message>
    <message>
        <source>2751K in bootloader mode: no firmware on this PC to restore it; use Tools &gt; Update from folder... with the update files</source>
        <translation>2751K em modo bootloader: não há firmware neste PC para o recuperar; use Ferramentas &gt; Atualizar a partir de pasta... com os ficheiros de atualização</translation>
    </message>
    <message>
        <source>Tester in bootloader mode</source>
        <translation>Aparelho de teste em modo bootloader</translation>
    </message>
    <message>
        <source>The 2751K is in bootloader mode: its firmware was not completely written.

Restore firmware %1, kept on this PC from an earlier update?

(Or choose No and use Tools &gt; Update from folder... with the update files.)</source>
        <translation>O 2751K está em modo bootloader: o seu firmware não foi escrito por completo.

Repor o firmware %1, guardado neste PC de uma atualização anterior?

(Ou escolha Não e use Ferramentas &gt; Atualizar a partir de pasta... com os ficheiros de atualização.)</translation>
    </message>
    <message>
        <source>The updater could not be started; see the log.</source>
        <translation>Não foi possível iniciar o atualizador; veja o registo.</translation>
    </message>
    <message>
        <source>Back up history...</source>
        <translation>Cópia de segurança do histórico...</translation>
    </message>
    <message>
        <source>Back up history</source>
        <translation>Cópia de segurança do histórico</translation>
    </message>
    <message>
        <source>History copies (*.sqlite)</source>
        <translation>Cópias do histórico (*.sqlite)</translation>
    </message>
    <message>
        <source>Restore history...</source>
        <translation>Repor o histórico...</translation>
    </message>
    <message>
        <source>Restore history</source>
        <translation>Repor o histórico</translation>
    </message>
    <message>
        <source>History copies (*.sqlite);;All files (*)</source>
        <translation>Cópias do histórico (*.sqlite);;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>This history is kept on the PostgreSQL server %1. Back it up and restore it with the server&apos;s own tools (pg_dump and pg_restore).</source>
        <translation>Este histórico está no servidor PostgreSQL %1. Faça a cópia de segurança e a reposição com as ferramentas do próprio servidor (pg_dump e pg_restore).</translation>
    </message>
    <message>
        <source>The history could not be backed up: %1</source>
        <translation>Não foi possível fazer a cópia de segurança do histórico: %1</translation>
    </message>
    <message numerus="yes">
        <source>The history was backed up: %n test(s) in %1.</source>
        <translation>
            <numerusform>Cópia de segurança do histórico feita: %n teste em %1.</numerusform>
            <numerusform>Cópia de segurança do histórico feita: %n testes em %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace every test in the history with the tests in %1?<byte value="xd"/>
The copy is checked first; if anything is wrong the history stays as it is.</source>
        <translation>Substituir todos os testes do histórico pelos testes de %1?<byte value="xd"/>
A cópia é verificada primeiro; se algo estiver errado, o histórico fica como está.</translation>
    </message>
    <message>
        <source>The history was not restored and is as it was: %1</source>
        <translation>O histórico não foi reposto e ficou como estava: %1</translation>
    </message>
    <message numerus="yes">
        <source>The history was restored: %n test(s).</source>
        <translation>
            <numerusform>Histórico reposto: %n teste.</numerusform>
            <numerusform>Histórico reposto: %n testes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Definições...</translation>
    </message>
    <message>
        <source>Checking the copy ...</source>
        <translation>A verificar a cópia ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancelling ...</source>
        <translation>A cancelar ...</translation>
    </message>
    <message numerus="yes">
        <source>Checking the copy: %1 of %n test(s) read.</source>
        <translation>
            <numerusform>A verificar a cópia: %1 de %n teste lido.</numerusform>
            <numerusform>A verificar a cópia: %1 de %n testes lidos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPrincipal</name>
    <message>
        <source>2751K software updater</source>
        <translation>Atualizador de software 2751K</translation>
    </message>
    <message>
        <source>The 2751K tester in bootloader mode</source>
        <translation>O aparelho de teste 2751K em modo bootloader</translation>
    </message>
    <message>
        <source>the firmware file cannot be used (%1)</source>
        <translation>o ficheiro de firmware não pode ser usado (%1)</translation>
    </message>
    <message>
        <source>Update failed: %1.</source>
        <translation>A atualização falhou: %1.</translation>
    </message>
</context>
<context>
    <name>TestKind</name>
    <message>
        <source>Petrol Compression</source>
        <translation>Compressão gasolina</translation>
    </message>
    <message>
        <source>Diesel Compression</source>
        <translation>Compressão gasóleo</translation>
    </message>
    <message>
        <source>High pressure common rail</source>
        <translation>Alta pressão common rail</translation>
    </message>
    <message>
        <source>Common rail high pressure (Bar)</source>
        <translation>Alta pressão common rail (Bar)</translation>
    </message>
    <message>
        <source>Turbo pressure</source>
        <translation>Pressão do turbo</translation>
    </message>
    <message>
        <source>Turbo pressure (mBar)</source>
        <translation>Pressão do turbo (mBar)</translation>
    </message>
    <message>
        <source>TURBO PRESSURE</source>
        <translation>PRESSÃO DO TURBO</translation>
    </message>
    <message>
        <source>FSI Pressure (Bar)</source>
        <translation>Pressão FSI (Bar)</translation>
    </message>
    <message>
        <source>FSI PRESSURE</source>
        <translation>PRESSÃO FSI</translation>
    </message>
    <message>
        <source>TDI Pressure (Bar)</source>
        <translation>Pressão TDI (Bar)</translation>
    </message>
    <message>
        <source>TDI PRESSURE</source>
        <translation>PRESSÃO TDI</translation>
    </message>
</context>
<context>
    <name>VehicleDialog</name>
    <message>
        <source>Vehicle</source>
        <translation>Veículo</translation>
    </message>
    <message>
        <source>The engine code selects the engine&apos;s limits and reference curves.</source>
        <translation>O código do motor seleciona os limites e as curvas de referência do motor.</translation>
    </message>
    <message>
        <source>last visit: %1</source>
        <translation>última visita: %1</translation>
    </message>
    <message>
        <source>Phone or e-mail of the customer</source>
        <translation>Telefone ou e-mail do cliente</translation>
    </message>
    <message>
        <source>Notes of this visit, kept with its readings</source>
        <translation>Notas desta visita, guardadas com as suas medições</translation>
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
        <translation>Marca e m&amp;odelo</translation>
    </message>
    <message>
        <source>&amp;Engine code</source>
        <translation>Código do mo&amp;tor</translation>
    </message>
    <message>
        <source>M&amp;ileage now (km)</source>
        <translation>Qui&amp;lometragem atual (km)</translation>
    </message>
    <message>
        <source>C&amp;ustomer</source>
        <translation>&amp;Cliente</translation>
    </message>
    <message>
        <source>C&amp;ontact</source>
        <translation>Cont&amp;acto</translation>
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
        <translation>sem veículo</translation>
    </message>
    <message>
        <source>The vehicle being tested: every reading is kept with it</source>
        <translation>O veículo em teste: cada medição é guardada com ele</translation>
    </message>
    <message>
        <source>Registration plate</source>
        <translation>Matrícula</translation>
    </message>
    <message>
        <source>Current vehicle</source>
        <translation>Veículo atual</translation>
    </message>
    <message>
        <source>&amp;Vehicle...</source>
        <translation>&amp;Veículo...</translation>
    </message>
    <message>
        <source>VIN, make and model, engine code, mileage, customer and notes</source>
        <translation>VIN, marca e modelo, código do motor, quilometragem, cliente e notas</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>Start with the next vehicle: the readings that follow are kept without this one</source>
        <translation>Passar ao veículo seguinte: as medições seguintes são guardadas sem este</translation>
    </message>
    <message>
        <source>No vehicle: readings are kept without one</source>
        <translation>Sem veículo: as medições são guardadas sem veículo</translation>
    </message>
    <message>
        <source>Vehicle... for its other details</source>
        <translation>Veículo... para os restantes dados</translation>
    </message>
</context>
<context>
    <name>VehicleView</name>
    <message>
        <source>Vehicle</source>
        <translation>Veículo</translation>
    </message>
    <message>
        <source>The engine code selects the engine&apos;s limits and reference curves.</source>
        <translation>O código do motor seleciona os limites e as curvas de referência do motor.</translation>
    </message>
    <message>
        <source>&amp;Save details</source>
        <translation>G&amp;uardar dados</translation>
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
        <translation>Marca e m&amp;odelo</translation>
    </message>
    <message>
        <source>&amp;Engine code</source>
        <translation>Código do mo&amp;tor</translation>
    </message>
    <message>
        <source>C&amp;ustomer</source>
        <translation>&amp;Cliente</translation>
    </message>
    <message>
        <source>C&amp;ontact</source>
        <translation>Cont&amp;acto</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Notas</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Teste</translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation>Quilometragem</translation>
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
        <translation>Relatór&amp;io desta visita</translation>
    </message>
    <message>
        <source>&amp;Trend of</source>
        <translation>T&amp;endência de</translation>
    </message>
    <message>
        <source>Reading the vehicle&apos;s tests ...</source>
        <translation>A ler os testes do veículo ...</translation>
    </message>
    <message>
        <source>The vehicle cannot be shown: %1</source>
        <translation>Não é possível mostrar o veículo: %1</translation>
    </message>
    <message>
        <source>Shown read-only: %1</source>
        <translation>Apenas leitura: %1</translation>
    </message>
    <message>
        <source>the history was made by a newer program.</source>
        <translation>o histórico foi criado por um programa mais recente.</translation>
    </message>
    <message>
        <source>unknown test</source>
        <translation>teste desconhecido</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>danificado</translation>
    </message>
    <message>
        <source>Vehicle without a plate</source>
        <translation>Veículo sem matrícula</translation>
    </message>
    <message>
        <source>Vehicle %1</source>
        <translation>Veículo %1</translation>
    </message>
    <message>
        <source>%1: each cylinder across visits (%2)</source>
        <translation>%1: cada cilindro ao longo das visitas (%2)</translation>
    </message>
    <message>
        <source>%1: peak across visits (%2)</source>
        <translation>%1: pico ao longo das visitas (%2)</translation>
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
        <translation>Marca e modelo</translation>
    </message>
    <message>
        <source>Engine code</source>
        <translation>Código do motor</translation>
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
        <translation>A guardar ...</translation>
    </message>
    <message>
        <source>Another PC changed this vehicle meanwhile: its details are shown.</source>
        <translation>Outro PC alterou este veículo entretanto: são mostrados os seus dados.</translation>
    </message>
    <message>
        <source>Vehicle changed meanwhile</source>
        <translation>Veículo alterado entretanto</translation>
    </message>
    <message>
        <source>Another PC has changed this vehicle since it was shown here. Its details are now:

%1

Save your changes over them?</source>
        <translation>Outro PC alterou este veículo desde que foi mostrado aqui. Os seus dados são agora:

%1

Guardar as suas alterações por cima?</translation>
    </message>
    <message>
        <source>The vehicle details could not be saved: %1</source>
        <translation>Não foi possível guardar os dados do veículo: %1</translation>
    </message>
    <message>
        <source>it is gone.</source>
        <translation>já não existe.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Guardado.</translation>
    </message>
    <message>
        <source>This test was kept without a vehicle.</source>
        <translation>Este teste foi guardado sem veículo.</translation>
    </message>
    <message>
        <source>it is no longer in the history.</source>
        <translation>já não está no histórico.</translation>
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
        <translation>% do mais alto</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>não medido</translation>
    </message>
    <message>
        <source>Spread: %1 bar</source>
        <translation>Diferença: %1 bar</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Pico</translation>
    </message>
    <message>
        <source>%1 %2 (sample %3)</source>
        <translation>%1 %2 (amostra %3)</translation>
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
        <translation>Média</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Amostras</translation>
    </message>
    <message>
        <source>Phone: %1</source>
        <translation>Telefone: %1</translation>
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
        <translation>Marca e modelo</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation>Quilometragem</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data e hora</translation>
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
        <translation>Todas as regras aplicadas são cumpridas.</translation>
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
        <translation>%1 pertence a outra compilação</translation>
    </message>
    <message>
        <source>%1 is neither in %2 nor in %3</source>
        <translation>%1 não está em %2 nem em %3</translation>
    </message>
    <message>
        <source>read: PDF reports cannot be made: %1</source>
        <translation>read: não é possível criar relatórios PDF: %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não é possível escrever %1: %2</translation>
    </message>
    <message>
        <source>to standard output</source>
        <translation>na saída padrão</translation>
    </message>
    <message>
        <source>%1: %2 needs a value (try &apos;vexa2751k %1 --help&apos;)</source>
        <translation>%1: %2 precisa de um valor (experimente &apos;vexa2751k %1 --help&apos;)</translation>
    </message>
    <message>
        <source>%1: %2 given twice (try &apos;vexa2751k %1 --help&apos;)</source>
        <translation>%1: %2 indicado duas vezes (experimente &apos;vexa2751k %1 --help&apos;)</translation>
    </message>
    <message>
        <source>%1: unknown option %2 (try &apos;vexa2751k %1 --help&apos;)</source>
        <translation>%1: opção desconhecida %2 (experimente &apos;vexa2751k %1 --help&apos;)</translation>
    </message>
    <message>
        <source>devices: unexpected argument &apos;%1&apos; (try &apos;vexa2751k devices --help&apos;)</source>
        <translation>devices: argumento inesperado &apos;%1&apos; (experimente &apos;vexa2751k devices --help&apos;)</translation>
    </message>
    <message>
        <source>%1  %2  &quot;%3&quot;  </source>
        <translation>%1  %2  &quot;%3&quot;  </translation>
    </message>
    <message>
        <source>can be opened (ready for &apos;vexa2751k flash FILE&apos;)</source>
        <translation>pode ser aberto (pronto para &apos;vexa2751k flash FILE&apos;)</translation>
    </message>
    <message>
        <source>can be opened</source>
        <translation>pode ser aberto</translation>
    </message>
    <message>
        <source>cannot be opened: %1; fix: %2</source>
        <translation>não pode ser aberto: %1; solução: %2</translation>
    </message>
    <message>
        <source>no Vexa 2751K found (USB 04d8:f394, %1 devices): plug the tester in and turn it on</source>
        <translation>nenhum Vexa 2751K encontrado (USB 04d8:f394, %1 dispositivos): ligue o aparelho de teste ao computador e acenda-o</translation>
    </message>
    <message>
        <source>%1 found, none can be opened by this user (see above)</source>
        <translation>encontrados: %1; nenhum pode ser aberto por este utilizador (ver acima)</translation>
    </message>
    <message>
        <source>1 tester</source>
        <translation>1 aparelho de teste</translation>
    </message>
    <message>
        <source>%1 testers</source>
        <translation>%1 aparelhos de teste</translation>
    </message>
    <message>
        <source>stopping at the tester&apos;s next report ...</source>
        <translation>a parar no próximo relatório do aparelho ...</translation>
    </message>
    <message>
        <source>interrupted before the tester was found; nothing was written</source>
        <translation>interrompido antes de o aparelho ser encontrado; nada foi escrito</translation>
    </message>
    <message>
        <source>Update failed: %1.%2</source>
        <translation>A atualização falhou: %1.%2</translation>
    </message>
    <message>
        <source>flash: give one firmware file (try &apos;vexa2751k flash --help&apos;)</source>
        <translation>flash: indique um ficheiro de firmware (experimente &apos;vexa2751k flash --help&apos;)</translation>
    </message>
    <message>
        <source>flash: --wait takes a number of seconds from 1 to 86400</source>
        <translation>flash: --wait aceita um número de segundos de 1 a 86400</translation>
    </message>
    <message>
        <source>%1: refused: %2</source>
        <translation>%1: recusado: %2</translation>
    </message>
    <message>
        <source>Kept in the test history as test %1.</source>
        <translation>Guardado no histórico como teste %1.</translation>
    </message>
    <message>
        <source>six cylinders in </source>
        <translation>seis cilindros em </translation>
    </message>
    <message>
        <source>pressure curve in </source>
        <translation>curva de pressão em </translation>
    </message>
    <message>
        <source> (firmware %1 or later)</source>
        <translation> (firmware %1 ou posterior)</translation>
    </message>
    <message>
        <source>cannot open the log file %1: %2</source>
        <translation>não é possível abrir o ficheiro de registo %1: %2</translation>
    </message>
    <message>
        <source>read: which test? </source>
        <translation>read: qual teste? </translation>
    </message>
    <message>
        <source>read: one test only (try &apos;vexa2751k read --help&apos;)</source>
        <translation>read: apenas um teste (experimente &apos;vexa2751k read --help&apos;)</translation>
    </message>
    <message>
        <source>read: unknown test &apos;%1&apos;: %2</source>
        <translation>read: teste desconhecido &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>%1 samples, peak %2 %3</source>
        <translation>%1 amostras, pico %2 %3</translation>
    </message>
    <message>
        <source>eeprom: unexpected argument &apos;%1&apos; (try &apos;vexa2751k eeprom --help&apos;)</source>
        <translation>eeprom: argumento inesperado &apos;%1&apos; (experimente &apos;vexa2751k eeprom --help&apos;)</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos; (try &apos;vexa2751k --help&apos;)</source>
        <translation>comando desconhecido &apos;%1&apos; (experimente &apos;vexa2751k --help&apos;)</translation>
    </message>
    <message>
        <source>the tester at %1 cannot be opened: %2; fix: %3</source>
        <translation>o aparelho de teste em %1 não pode ser aberto: %2; solução: %3</translation>
    </message>
    <message>
        <source>no tester found: plug the 2751K in, turn it on and select USB&gt;PC</source>
        <translation>nenhum aparelho de teste encontrado: ligue o 2751K ao computador, acenda-o e selecione USB&gt;PC</translation>
    </message>
    <message>
        <source>No data has been received! Select USB&gt;PC function in 2751K</source>
        <translation>Não foram recebidos dados! Selecione a função USB&gt;PC no 2751K</translation>
    </message>
    <message>
        <source>the tester sent a reply that could not be read: &quot;%1&quot;</source>
        <translation>o aparelho de teste enviou uma resposta ilegível: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>interrupted before the reading was asked for; nothing was changed on the tester</source>
        <translation>interrompido antes de pedir a leitura; nada foi alterado no aparelho</translation>
    </message>
    <message>
        <source>No data available ! (the tester holds no such curve)</source>
        <translation>Sem dados disponíveis! (o aparelho não tem essa curva)</translation>
    </message>
    <message>
        <source>interrupted before the EEPROM dump was asked for; nothing was changed on the tester</source>
        <translation>interrompido antes de pedir a cópia da EEPROM; nada foi alterado no aparelho</translation>
    </message>
    <message>
        <source>reading the EEPROM (addresses 0 to %1) ...</source>
        <translation>a ler a EEPROM (endereços 0 a %1) ...</translation>
    </message>
    <message>
        <source> during the download (after sample %1 of %2)</source>
        <translation> durante a transferência (após a amostra %1 de %2)</translation>
    </message>
    <message>
        <source> during the EEPROM dump</source>
        <translation> durante a cópia da EEPROM</translation>
    </message>
    <message>
        <source>the tester was unplugged%1; plug it in again and repeat</source>
        <translation>o aparelho de teste foi desligado%1; volte a ligá-lo e repita</translation>
    </message>
    <message>
        <source>flash: --kept takes a firmware version number (try &apos;vexa2751k flash --help&apos;)</source>
        <translation>flash: --kept requer um número de versão do firmware (experimente &apos;vexa2751k flash --help&apos;)</translation>
    </message>
    <message>
        <source>The history holds no limits for engine %1: the default limits apply.</source>
        <translation>O histórico não tem limites para o motor %1: aplicam-se os limites predefinidos.</translation>
    </message>
    <message>
        <source>the reading could not be kept in the test history (%1): %2 (%3)</source>
        <translation>a leitura não pôde ser guardada no histórico de testes (%1): %2 (%3)</translation>
    </message>
    <message>
        <source>%1: %2 %</source>
        <translation>%1: %2 %</translation>
    </message>
    <message>
        <source>%1: not measured</source>
        <translation>%1: não medido</translation>
    </message>
    <message>
        <source>measures: lowest %1 bar (cylinder %2), highest %3 bar (cylinder %4), spread %5 bar</source>
        <translation>medidas: mínimo %1 bar (cilindro %2), máximo %3 bar (cilindro %4), diferença %5 bar</translation>
    </message>
    <message>
        <source>share of the highest: %1</source>
        <translation>proporção do mais alto: %1</translation>
    </message>
    <message>
        <source>measures: peak %1 %2 at sample %3, lowest %4 %2, mean %5 %2, stable level %6 %2 over %7 samples</source>
        <translation>medidas: pico %1 %2 na amostra %3, mínimo %4 %2, média %5 %2, nível estável %6 %2 durante %7 amostras</translation>
    </message>
    <message>
        <source>verdict: %1</source>
        <translation>veredicto: %1</translation>
    </message>
    <message>
        <source>hint: %1</source>
        <translation>sugestão: %1</translation>
    </message>
    <message>
        <source>%1: %2 (try &apos;vexa2751k %1 --help&apos;)</source>
        <translation>%1: %2 (experimente &apos;vexa2751k %1 --help&apos;)</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 tem mais de %2 caracteres</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 está vazio</translation>
    </message>
    <message>
        <source>--mileage takes whole kilometres from 0 to %1, not &apos;%2&apos;</source>
        <translation>--mileage aceita quilómetros inteiros de 0 a %1, não &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1: there is no test history here: HistoryDatabase is not set and %2 does not exist</source>
        <translation>%1: não há histórico aqui: HistoryDatabase não está definido e %2 não existe</translation>
    </message>
    <message>
        <source>%1: the test history (%2) cannot be opened: %3 (%4)</source>
        <translation>%1: não é possível abrir o histórico (%2): %3 (%4)</translation>
    </message>
    <message>
        <source>history: the tests cannot be listed: %1 (%2)</source>
        <translation>history: não é possível listar os testes: %1 (%2)</translation>
    </message>
    <message>
        <source>test %1 is left out: %2</source>
        <translation>o teste %1 fica de fora: %2</translation>
    </message>
    <message>
        <source>history show: there is no test %1 in the history</source>
        <translation>history show: não existe o teste %1 no histórico</translation>
    </message>
    <message>
        <source>history show: test %1 cannot be read: %2 (%3)</source>
        <translation>history show: não é possível ler o teste %1: %2 (%3)</translation>
    </message>
    <message>
        <source>test %1: %2</source>
        <translation>teste %1: %2</translation>
    </message>
    <message>
        <source>taken: %1</source>
        <translation>realizado: %1</translation>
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
        <translation>marca e modelo: %1</translation>
    </message>
    <message>
        <source>mileage: %1 km</source>
        <translation>quilometragem: %1 km</translation>
    </message>
    <message>
        <source>customer: %1</source>
        <translation>cliente: %1</translation>
    </message>
    <message>
        <source>engine code: %1</source>
        <translation>código do motor: %1</translation>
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
        <translation>history copy: --to requer um endereço PostgreSQL, postgresql://UTILIZADOR:PALAVRA-PASSE@SERVIDOR:PORTA/BASE (experimente &apos;vexa2751k history --help&apos;)</translation>
    </message>
    <message>
        <source>history copy: %1 is the history in use already</source>
        <translation>history copy: %1 já é o histórico em uso</translation>
    </message>
    <message>
        <source>history copy: %1: %2 (%3)</source>
        <translation>history copy: %1: %2 (%3)</translation>
    </message>
    <message>
        <source>%1 cannot be opened for writing</source>
        <translation>não é possível abrir %1 para escrita</translation>
    </message>
    <message>
        <source>history copy: %1 already holds %2 tests: nothing was copied (give --merge to add these to them)</source>
        <translation>history copy: %1 já contém %2 testes: nada foi copiado (use --merge para os acrescentar)</translation>
    </message>
    <message>
        <source>the tests of %1 cannot be listed</source>
        <translation>não é possível listar os testes de %1</translation>
    </message>
    <message>
        <source>the engine limits cannot be read</source>
        <translation>não é possível ler os limites do motor</translation>
    </message>
    <message>
        <source>the limits of engine %1 cannot be copied</source>
        <translation>não é possível copiar os limites do motor %1</translation>
    </message>
    <message>
        <source>copying</source>
        <translation>a copiar</translation>
    </message>
    <message>
        <source>test %1</source>
        <translation>teste %1</translation>
    </message>
    <message>
        <source>test %1 is not copied: %2</source>
        <translation>o teste %1 não é copiado: %2</translation>
    </message>
    <message>
        <source>test %1 cannot be copied (%2 of %3 are; run the same command with --merge to copy the rest)</source>
        <translation>não é possível copiar o teste %1 (%2 de %3 estão copiados; repita o comando com --merge para copiar o resto)</translation>
    </message>
    <message>
        <source>the reference curves cannot be read</source>
        <translation>não é possível ler as curvas de referência</translation>
    </message>
    <message>
        <source>the reference of engine %1 cannot be copied</source>
        <translation>não é possível copiar a referência do motor %1</translation>
    </message>
    <message>
        <source>history copy: %1 holds %2 tests after the copy, not %3</source>
        <translation>history copy: após a cópia %1 contém %2 testes, não %3</translation>
    </message>
    <message>
        <source>history copy: test %1 and its copy %2 in %3 differ%4</source>
        <translation>history copy: o teste %1 e a sua cópia %2 em %3 diferem%4</translation>
    </message>
    <message>
        <source>%1 tests were there already and were not copied again.</source>
        <translation>%1 testes já lá estavam e não foram copiados de novo.</translation>
    </message>
    <message>
        <source>To use it on this PC, write this line in the [Vexa_2751K] section of %1:</source>
        <translation>Para o usar neste PC, escreva esta linha na secção [Vexa_2751K] de %1:</translation>
    </message>
    <message>
        <source>(with the password in place of ****)</source>
        <translation>(com a palavra-passe no lugar de ****)</translation>
    </message>
    <message>
        <source>history copy: %1 damaged tests were not copied</source>
        <translation>history copy: %1 testes danificados não foram copiados</translation>
    </message>
    <message>
        <source>%1: %2 (try &apos;vexa2751k history --help&apos;)</source>
        <translation>%1: %2 (experimente &apos;vexa2751k history --help&apos;)</translation>
    </message>
    <message>
        <source>one output only: --json, --csv or --pdf</source>
        <translation>apenas uma saída: --json, --csv ou --pdf</translation>
    </message>
    <message>
        <source>unexpected argument (the address goes after --to)</source>
        <translation>argumento inesperado (o endereço vem depois de --to)</translation>
    </message>
    <message>
        <source>--to is needed</source>
        <translation>falta --to</translation>
    </message>
    <message>
        <source>which test? (its id)</source>
        <translation>que teste? (o seu número)</translation>
    </message>
    <message>
        <source>one test only</source>
        <translation>apenas um teste</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a test id</source>
        <translation>&apos;%1&apos; não é um número de teste</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--plate is empty</source>
        <translation>--plate está vazio</translation>
    </message>
    <message>
        <source>unknown test &apos;%1&apos;: %2</source>
        <translation>teste desconhecido &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>--layout goes with --pdf</source>
        <translation>--layout usa-se com --pdf</translation>
    </message>
    <message>
        <source>unknown layout &apos;%1&apos;: standard or workshop</source>
        <translation>formato desconhecido &apos;%1&apos;: standard ou workshop</translation>
    </message>
    <message>
        <source>no command given: devices, read, eeprom, flash, update or history (try &apos;vexa2751k --help&apos;)</source>
        <translation>nenhum comando indicado: devices, read, eeprom, flash, update ou history (experimente &apos;vexa2751k --help&apos;)</translation>
    </message>
    <message>
        <source>the vehicles cannot be read</source>
        <translation>não é possível ler os veículos</translation>
    </message>
    <message>
        <source>the vehicle %1 cannot be copied</source>
        <translation>não é possível copiar o veículo %1</translation>
    </message>
    <message>
        <source>history copy: the vehicle %1 and its copy in %2 differ</source>
        <translation>history copy: o veículo %1 e a sua cópia em %2 diferem</translation>
    </message>
    <message>
        <source>Copied %1 vehicles and %2 tests (%3 curves checked byte for byte), the limits of %4 engine codes and %5 reference curves to %6.</source>
        <translation>Copiados %1 veículos e %2 testes (%3 curvas verificadas byte a byte), os limites de %4 códigos de motor e %5 curvas de referência para %6.</translation>
    </message>
</context>
<context>
    <name>vexa2751k help</name>
    <message>
        <source>Lists every Vexa 2751K present (USB 04d8:f394): its mode (normal, or bootloader for a
firmware update), its device node, and whether this user can open it. When it cannot be
opened, the line says why and gives the exact fix (usually the udev rule that ships with
the program).</source>
        <translation>Lista cada Vexa 2751K presente (USB 04d8:f394): o seu modo (normal, ou bootloader para uma
atualização de firmware), o seu nó de dispositivo e se este utilizador o pode abrir. Quando não
pode ser aberto, a linha diz porquê e dá a solução exata (normalmente a regra udev fornecida
com o programa).</translation>
    </message>
    <message>
        <source>Exit status: 0 when at least one tester can be used, 1 when none is present or none can
be opened, 2 on wrong usage.</source>
        <translation>Estado de saída: 0 quando pelo menos um aparelho de teste pode ser usado, 1 quando nenhum está
presente ou nenhum pode ser aberto, 2 em caso de utilização incorreta.</translation>
    </message>
    <message>
        <source>Writes new firmware (an Intel HEX file such as Vexa2751K.hex) into the tester through its
USB bootloader, as the VexaFlash updater does:</source>
        <translation>Escreve firmware novo (um ficheiro Intel HEX como Vexa2751K.hex) no aparelho de teste através
do seu bootloader USB, como faz o atualizador VexaFlash:</translation>
    </message>
    <message>
        <source>FILE is loaded and checked first; a file VexaFlash would refuse is refused here too,
before anything is erased.</source>
        <translation>FILE é primeiro carregado e verificado; um ficheiro que o VexaFlash recusaria é também
recusado aqui, antes de se apagar alguma coisa.</translation>
    </message>
    <message>
        <source>Turn the tester off, then hold its power button until it starts in bootloader mode;
the command waits for it (60 seconds unless --wait says otherwise).</source>
        <translation>Desligue o aparelho de teste e mantenha premido o botão de ligar até arrancar em modo
bootloader; o comando espera por isso (60 segundos, salvo indicação diferente de --wait).</translation>
    </message>
    <message>
        <source>The old program is erased and the new one written, with a progress bar on a
terminal (plain lines otherwise); the tester is reset and &quot;Update finished&quot; ends it.</source>
        <translation>O programa antigo é apagado e o novo escrito, com uma barra de progresso num terminal
(linhas simples caso contrário); o aparelho de teste é reiniciado e &quot;Update finished&quot;
termina.</translation>
    </message>
    <message>
        <source>options:</source>
        <translation>opções:</translation>
    </message>
    <message>
        <source>how long to wait for the tester in bootloader mode (default 60)</source>
        <translation>quanto tempo esperar pelo aparelho de teste em modo bootloader
(predefinição 60)</translation>
    </message>
    <message>
        <source>write firmware kept on this computer by an earlier update (the newest, or
VERSION, an older one on purpose), checked again against the maker&apos;s
signature: restores a tester left in bootloader mode without the server</source>
        <translation>escreve o firmware guardado neste computador por uma atualização anterior
(o mais recente, ou VERSION, um mais antigo de propósito), verificado de
novo com a assinatura do fabricante: recupera sem o servidor um aparelho
que ficou em modo bootloader</translation>
    </message>
    <message>
        <source>the workstation&apos;s settings file, for the maker&apos;s key (default: the user&apos;s)</source>
        <translation>o ficheiro de definições do posto, para a chave do fabricante
(predefinição: o do utilizador)</translation>
    </message>
    <message>
        <source>Ctrl+C stops at the tester&apos;s next report and says what state the tester is left in.
Exit status: 0 updated, 1 file refused, no tester or update failed, 2 wrong usage.</source>
        <translation>Ctrl+C para no próximo relatório do aparelho de teste e diz em que estado este fica.
Estado de saída: 0 atualizado, 1 ficheiro recusado, sem aparelho de teste ou atualização
falhada, 2 utilização incorreta.</translation>
    </message>
    <message>
        <source>usage:</source>
        <translation>utilização:</translation>
    </message>
    <message>
        <source>The test history the Vexa_2751K window keeps (the setting HistoryDatabase, or the default
file when it exists).</source>
        <translation>O histórico de testes que a janela Vexa_2751K guarda (a definição HistoryDatabase, ou o
ficheiro predefinido quando existe).</translation>
    </message>
    <message>
        <source>history lists the kept tests, newest first, one line each: id, date and time, test,
plate, customer, summary and verdict.</source>
        <translation>history lista os testes guardados, o mais recente primeiro, uma linha cada: id, data e hora,
teste, matrícula, cliente, resumo e diagnóstico.</translation>
    </message>
    <message>
        <source>only the tests of this vehicle; case, spaces, dashes and accents do
not matter (&quot;1234bcd&quot; finds &quot;1234 BCD&quot;)</source>
        <translation>apenas os testes deste veículo; maiúsculas, espaços, hífenes e acentos não
importam (&quot;1234bcd&quot; encontra &quot;1234 BCD&quot;)</translation>
    </message>
    <message>
        <source>only this test: petrol, diesel, hp, turbo, fsi or tdi</source>
        <translation>apenas este teste: petrol, diesel, hp, turbo, fsi ou tdi</translation>
    </message>
    <message>
        <source>the list as JSON on standard output</source>
        <translation>a lista em JSON na saída padrão</translation>
    </message>
    <message>
        <source>the listed tests with every value as CSV, as the window&apos;s &quot;Export&quot; writes them
(comma separated, point decimals)</source>
        <translation>os testes listados com todos os valores em CSV, como &quot;Exportar CSV&quot; da
janela os escreve (separados por vírgulas, decimais com ponto)</translation>
    </message>
    <message>
        <source>history show ID gives one kept test: its details, values, measures and verdict (the one
made when it was kept).</source>
        <translation>history show ID mostra um teste guardado: os seus dados, valores, medidas e diagnóstico (o
feito quando foi guardado).</translation>
    </message>
    <message>
        <source>as JSON on standard output</source>
        <translation>em JSON na saída padrão</translation>
    </message>
    <message>
        <source>as CSV on standard output</source>
        <translation>em CSV na saída padrão</translation>
    </message>
    <message>
        <source>the one-page report, as the window&apos;s &quot;Report&quot; prints it</source>
        <translation>o relatório de uma página, tal como &quot;Relatório&quot; da janela o imprime</translation>
    </message>
    <message>
        <source>the report&apos;s layout: standard (the test&apos;s own page) or workshop (the
workshop&apos;s details, the vehicle, the values, the verdict and the chart);
the setting ReportLayout when not given</source>
        <translation>o esquema do relatório: standard (a página própria do teste) ou workshop
(os dados da oficina, o veículo, os valores, o diagnóstico e o gráfico); se
não for indicado, a definição ReportLayout</translation>
    </message>
    <message>
        <source>history copy copies every vehicle record and kept test (curves, verdicts, engine limits and
reference curves) into a PostgreSQL history, for a workshop whose PCs share one server.
It refuses a database that already holds tests, unless --merge is given: then the tests
there stay, the ones already copied are not copied again, and their engine limits and
references win. Afterwards the counts and every curve, byte for byte, are checked, and it
says the line to write in the settings file. The password is never shown.</source>
        <translation>history copy copia cada registo de veículo e cada teste guardado (curvas, diagnósticos,
limites do motor e curvas de referência) para um histórico PostgreSQL, para uma oficina cujos
PC partilham um servidor. Recusa uma base de dados que já tenha testes, a menos que --merge
seja indicado: então os testes que lá estão ficam, os já copiados não são copiados de novo, e
os seus limites do motor e referências prevalecem. Depois, as contagens e cada curva, byte a
byte, são verificadas, e indica a linha a escrever no ficheiro de definições. A palavra-passe
nunca é mostrada.</translation>
    </message>
    <message>
        <source>the PostgreSQL history (as the setting HistoryDatabase takes it)</source>
        <translation>o histórico PostgreSQL (tal como a definição HistoryDatabase o aceita)</translation>
    </message>
    <message>
        <source>add to a database that already holds tests</source>
        <translation>acrescentar a uma base de dados que já tem testes</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 no history, no such test, a refused target or a failed copy or
output, 2 wrong usage.</source>
        <translation>Estado de saída: 0 feito, 1 sem histórico, teste inexistente, destino recusado ou cópia ou
saída falhada, 2 utilização incorreta.</translation>
    </message>
    <message>
        <source>Reads the test stored in the tester, exactly as &quot;Read data&quot; in the Vexa_2751K window: the
same requests, firmware check, time-outs and messages. TEST is one of</source>
        <translation>Lê o teste guardado no aparelho de teste, exatamente como &quot;Ler dados&quot; na janela Vexa_2751K:
os mesmos pedidos, verificação do firmware, tempos limite e mensagens. TEST é um de</translation>
    </message>
    <message>
        <source>Select USB&gt;PC on the tester first.</source>
        <translation>Selecione primeiro USB&gt;PC no aparelho de teste.</translation>
    </message>
    <message>
        <source>A compression test prints the cylinder lines as the window logs them; a curve prints its
sample count and peak, with a progress bar on a terminal during the download (plain lines
on standard error otherwise). Its measures and verdict follow on standard error: one line
per finding (the rule, the measured value, the limit and where the limit comes from) and
the hints. The JSON output carries them as &quot;measures&quot; and &quot;verdict&quot;.</source>
        <translation>Um teste de compressão imprime as linhas dos cilindros como a janela as regista; uma curva
imprime o seu número de amostras e o pico, com uma barra de progresso num terminal durante a
transferência (linhas simples na saída de erro caso contrário). As suas medidas e diagnóstico
seguem na saída de erro: uma linha por constatação (a regra, o valor medido, o limite e de
onde vem o limite) e as sugestões. A saída JSON leva-os como &quot;measures&quot; e &quot;verdict&quot;.</translation>
    </message>
    <message>
        <source>write the values as CSV (cylinder or sample number, value; point decimals)</source>
        <translation>escreve os valores em CSV (número do cilindro ou da amostra, valor;
decimais com ponto)</translation>
    </message>
    <message>
        <source>print the result as JSON on standard output instead of text</source>
        <translation>imprime o resultado em JSON na saída padrão em vez de texto</translation>
    </message>
    <message>
        <source>write the one-page report as the window&apos;s &quot;Report&quot; prints it</source>
        <translation>escreve o relatório de uma página tal como &quot;Relatório&quot; da janela o imprime</translation>
    </message>
    <message>
        <source>judge with the limits and reference the test history holds for this
engine code (the defaults where it holds none); kept with the reading</source>
        <translation>avalia com os limites e a referência que o histórico tem para este código
do motor (as predefinições se não tiver nenhum); guardado com a leitura</translation>
    </message>
    <message>
        <source>append every log line (the tester&apos;s replies included) to FILE</source>
        <translation>acrescenta cada linha do registo (incluindo as respostas do aparelho) a
FILE</translation>
    </message>
    <message>
        <source>keep the reading with this vehicle (its registration plate)</source>
        <translation>guarda a leitura com este veículo (a sua matrícula)</translation>
    </message>
    <message>
        <source>the vehicle&apos;s VIN</source>
        <translation>o número de chassis (VIN) do veículo</translation>
    </message>
    <message>
        <source>the customer&apos;s name</source>
        <translation>o nome do cliente</translation>
    </message>
    <message>
        <source>the mileage at this test, whole kilometres
(texts up to 200 characters; see &apos;vexa2751k history --help&apos;)</source>
        <translation>a quilometragem neste teste, em quilómetros inteiros (textos até 200
caracteres; ver &apos;vexa2751k history --help&apos;)</translation>
    </message>
    <message>
        <source>Ctrl+C during a curve download stops it at the tester&apos;s next report.
Exit status (about the reading, never the verdict): 0 read, 1 no tester, no reply, no data, refused by the firmware or
interrupted, 2 wrong usage.</source>
        <translation>Ctrl+C durante a transferência de uma curva para-a no próximo relatório do aparelho de teste.
Estado de saída (sobre a leitura, nunca sobre o diagnóstico): 0 lido, 1 sem aparelho de teste,
sem resposta, sem dados, recusado pelo firmware ou interrompido, 2 utilização incorreta.</translation>
    </message>
    <message>
        <source>Service dump of the tester&apos;s EEPROM, as &quot;Read EEPROM&quot; in the window: addresses 0 to 2200,
one line each (&quot;17 =   255&quot;), 2,201 lines on standard output or in FILE.</source>
        <translation>Descarga de serviço da EEPROM do aparelho de teste, como &quot;Ler EEPROM&quot; na janela: endereços 0
a 2200, uma linha cada (&quot;17 =   255&quot;), 2201 linhas na saída padrão ou em FILE.</translation>
    </message>
    <message>
        <source>write the lines to FILE instead of standard output</source>
        <translation>escreve as linhas em FILE em vez da saída padrão</translation>
    </message>
    <message>
        <source>Ctrl+C stops the dump at the tester&apos;s next report.
Exit status: 0 dumped, 1 no tester, no reply or interrupted, 2 wrong usage.</source>
        <translation>Ctrl+C para a descarga no próximo relatório do aparelho de teste.
Estado de saída: 0 descarregado, 1 sem aparelho de teste, sem resposta ou interrompido,
2 utilização incorreta.</translation>
    </message>
    <message>
        <source>The Vexa 2751K pressure tester from the command line, built on the same code as the
Vexa_2751K window and the VexaFlash updater.</source>
        <translation>O aparelho de teste de pressão Vexa 2751K na linha de comandos, feito com o mesmo código que a
janela Vexa_2751K e o atualizador VexaFlash.</translation>
    </message>
    <message>
        <source>commands:</source>
        <translation>comandos:</translation>
    </message>
    <message>
        <source>list the testers present, their mode and whether they can be opened</source>
        <translation>lista os aparelhos de teste presentes, o seu modo e se podem ser
abertos</translation>
    </message>
    <message>
        <source>read a test from the tester: petrol, diesel, hp, turbo, fsi or tdi</source>
        <translation>lê um teste do aparelho de teste: petrol, diesel, hp, turbo, fsi ou
tdi</translation>
    </message>
    <message>
        <source>service dump of the tester&apos;s EEPROM (2,201 lines)</source>
        <translation>descarga de serviço da EEPROM do aparelho de teste (2201 linhas)</translation>
    </message>
    <message>
        <source>write new firmware (Intel HEX) through the tester&apos;s bootloader</source>
        <translation>escreve firmware novo (Intel HEX) através do bootloader do aparelho de
teste</translation>
    </message>
    <message>
        <source>what is newer on the update server or in a folder; update from a folder</source>
        <translation>o que há de mais recente no servidor ou numa pasta; atualizar a
partir de uma pasta</translation>
    </message>
    <message>
        <source>the kept tests, newest first (of one vehicle)</source>
        <translation>os testes guardados, o mais recente primeiro (de um veículo)</translation>
    </message>
    <message>
        <source>one kept test: details, values, verdict; as JSON, CSV or PDF</source>
        <translation>um teste guardado: dados, valores, diagnóstico; em JSON, CSV ou
PDF</translation>
    </message>
    <message>
        <source>copy the history onto a shared PostgreSQL server</source>
        <translation>copia o histórico para um servidor PostgreSQL partilhado</translation>
    </message>
    <message>
        <source>this text; &apos;vexa2751k COMMAND --help&apos; describes one command</source>
        <translation>este texto; &apos;vexa2751k COMMAND --help&apos; descreve um comando</translation>
    </message>
    <message>
        <source>print the program&apos;s name and version</source>
        <translation>imprime o nome e a versão do programa</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 refused input or failed operation, 2 wrong usage.
Errors go to standard error as one line. Ctrl+C stops a download or a flash at the
tester&apos;s next report and says what state the tester is in.
The environment variable VEXA_HID_SOCKET_DIR selects emulated testers (see the README).</source>
        <translation>Estado de saída: 0 sucesso, 1 entrada recusada ou operação falhada, 2 utilização incorreta.
Os erros vão para a saída de erro numa linha. Ctrl+C para uma transferência ou uma gravação de
firmware no próximo relatório do aparelho de teste e diz em que estado este está.
A variável de ambiente VEXA_HID_SOCKET_DIR escolhe aparelhos emulados (ver o README).</translation>
    </message>
    <message>
        <source>say what the update server (or, with --from, the folder) offers that is
newer, and change nothing</source>
        <translation>diz o que o servidor de atualizações (ou, com --from, a pasta) oferece de
mais recente, sem alterar nada</translation>
    </message>
    <message>
        <source>take the update from DIR, a folder (a USB stick, say) holding the files the
server offers: version.ini, Vexa_2751K, VexaFlash, Vexa2751K.hex and their
.minisig signatures. Every file gets the checks of the online update (the
maker&apos;s signature bound to its name and version, its size, newer only).
A newer program is put in place as the window does when it ends; newer
firmware is kept in the user&apos;s data folder for &apos;vexa2751k flash --kept&apos;.</source>
        <translation>usa a atualização de DIR, uma pasta (uma pen USB, por exemplo) com os
ficheiros que o servidor oferece: version.ini, Vexa_2751K, VexaFlash,
Vexa2751K.hex e as suas assinaturas .minisig. Cada ficheiro passa as
verificações da atualização online (a assinatura do fabricante ligada ao
nome e à versão, o tamanho, apenas mais recentes). Um programa mais recente
é instalado como a janela faz ao fechar; o firmware mais recente fica
guardado na pasta de dados do utilizador para &apos;vexa2751k flash --kept&apos;.</translation>
    </message>
    <message>
        <source>put the previous program (Vexa_2751K_old, checked against the signature kept
when it was replaced) back in place; the version left is not fetched again
by the automatic update. An installed package goes back with the package
manager instead, as the message says.</source>
        <translation>repõe o programa anterior (Vexa_2751K_old, verificado com a assinatura
guardada quando foi substituído); a versão abandonada não volta a ser
obtida pela atualização automática. Um pacote instalado volta atrás com o
gestor de pacotes, como diz a mensagem.</translation>
    </message>
    <message>
        <source>the workstation&apos;s settings file (default: the user&apos;s)</source>
        <translation>o ficheiro de definições do posto (predefinição: o do utilizador)</translation>
    </message>
    <message>
        <source>append the update&apos;s log lines to FILE</source>
        <translation>acrescenta as linhas do registo da atualização a FILE</translation>
    </message>
    <message>
        <source>What changes (or would change) goes to standard output, one line each; a refused file is an
error line. Exit status: 0 done or nothing newer, 1 a file refused or a change that cannot be
made, 2 wrong usage.</source>
        <translation>O que muda (ou mudaria) vai para a saída padrão, uma linha cada; um ficheiro recusado é uma
linha de erro. Estado de saída: 0 feito ou nada mais recente, 1 um ficheiro recusado ou uma
alteração impossível, 2 utilização incorreta.</translation>
    </message>
</context>
<context>
    <name>vexa::history::HistoryBackup</name>
    <message>
        <source>there is no history file to copy yet.</source>
        <translation>ainda não existe nenhum ficheiro de histórico para copiar.</translation>
    </message>
    <message>
        <source>the copy cannot be written in that folder.</source>
        <translation>não é possível gravar a cópia nessa pasta.</translation>
    </message>
    <message>
        <source>the copy could not be written completely.</source>
        <translation>não foi possível gravar a cópia por completo.</translation>
    </message>
    <message>
        <source>the file is not a copy of a test history.</source>
        <translation>o ficheiro não é uma cópia de um histórico de testes.</translation>
    </message>
    <message>
        <source>the file could not be found.</source>
        <translation>o ficheiro não foi encontrado.</translation>
    </message>
    <message>
        <source>the copy is damaged.</source>
        <translation>a cópia está danificada.</translation>
    </message>
    <message>
        <source>the copy was made by a newer version of this program.</source>
        <translation>a cópia foi feita por uma versão mais recente deste programa.</translation>
    </message>
    <message>
        <source>test %1 of the copy cannot be read.</source>
        <translation>o teste %1 da cópia não pode ser lido.</translation>
    </message>
    <message>
        <source>the history&apos;s folder takes no changes.</source>
        <translation>a pasta do histórico não aceita alterações.</translation>
    </message>
    <message>
        <source>the restored history did not hold every test of the copy.</source>
        <translation>o histórico reposto não contém todos os testes da cópia.</translation>
    </message>
    <message>
        <source>the folder of the daily copies cannot be made.</source>
        <translation>não é possível criar a pasta das cópias diárias.</translation>
    </message>
    <message>
        <source>the check of the copy was cancelled.</source>
        <translation>a verificação da cópia foi cancelada.</translation>
    </message>
</context>
<context>
    <name>vexa::history::HistoryModel</name>
    <message>
        <source>unknown date</source>
        <translation>data desconhecida</translation>
    </message>
    <message>
        <source>unknown test</source>
        <translation>teste desconhecido</translation>
    </message>
</context>
<context>
    <name>vexa::history::HistoryStore</name>
    <message>
        <source>its kind of test is not known</source>
        <translation>o seu tipo de teste é desconhecido</translation>
    </message>
    <message>
        <source>its date is impossible</source>
        <translation>a sua data é impossível</translation>
    </message>
    <message>
        <source>a cylinder&apos;s value is beyond what a tester sends</source>
        <translation>o valor de um cilindro ultrapassa o que um aparelho de teste envia</translation>
    </message>
    <message>
        <source>its number of samples is impossible</source>
        <translation>o seu número de amostras é impossível</translation>
    </message>
    <message>
        <source>the test is damaged: %1.</source>
        <translation>o teste está danificado: %1.</translation>
    </message>
    <message>
        <source>its peak is beyond what a tester sends</source>
        <translation>o seu pico ultrapassa o que um aparelho de teste envia</translation>
    </message>
    <message>
        <source>its curve is missing</source>
        <translation>falta a sua curva</translation>
    </message>
    <message>
        <source>its curve does not match its number of samples</source>
        <translation>a sua curva não corresponde ao seu número de amostras</translation>
    </message>
    <message>
        <source>a sample is beyond what a tester sends</source>
        <translation>uma amostra ultrapassa o que um aparelho de teste envia</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>danificado: %1</translation>
    </message>
    <message>
        <source>the history&apos;s database could not be reached.</source>
        <translation>não foi possível aceder à base de dados do histórico.</translation>
    </message>
    <message>
        <source>the history is in use by another program and could not be written in time.</source>
        <translation>o histórico está a ser usado por outro programa e não pôde ser escrito a tempo.</translation>
    </message>
    <message>
        <source>the history can only be read (its file or its server takes no changes).</source>
        <translation>o histórico só pode ser lido (o seu ficheiro ou servidor não aceita alterações).</translation>
    </message>
    <message>
        <source>there is no room left for the history.</source>
        <translation>não resta espaço para o histórico.</translation>
    </message>
    <message>
        <source>the history&apos;s database is damaged.</source>
        <translation>a base de dados do histórico está danificada.</translation>
    </message>
    <message>
        <source>the history was made by a newer version of this program, so it is only shown, not changed.</source>
        <translation>o histórico foi criado por uma versão mais recente deste programa, por isso só é mostrado, não alterado.</translation>
    </message>
    <message>
        <source>the history&apos;s database reported a fault.</source>
        <translation>a base de dados do histórico comunicou uma falha.</translation>
    </message>
    <message>
        <source>limits need an engine code.</source>
        <translation>os limites precisam de um código do motor.</translation>
    </message>
    <message>
        <source>that test is not in the history.</source>
        <translation>esse teste não está no histórico.</translation>
    </message>
    <message>
        <source>only a kept curve can be a reference.</source>
        <translation>só uma curva guardada pode ser referência.</translation>
    </message>
    <message>
        <source>a reference needs the vehicle&apos;s engine code.</source>
        <translation>uma referência precisa do código do motor do veículo.</translation>
    </message>
    <message>
        <source>a vehicle needs a plate or a VIN.</source>
        <translation>um veículo precisa de uma matrícula ou de um VIN.</translation>
    </message>
    <message>
        <source>another vehicle has the plate %1.</source>
        <translation>outro veículo já tem a matrícula %1.</translation>
    </message>
    <message>
        <source>that vehicle is not in the history.</source>
        <translation>esse veículo não está no histórico.</translation>
    </message>
    <message>
        <source>the history&apos;s database server could not be verified: its certificate does not match the server&apos;s name or the CA certificate (sslmode and sslrootcert in HistoryDatabase).</source>
        <translation>não foi possível verificar o servidor da base de dados do histórico: o certificado não corresponde ao nome do servidor ou ao certificado da CA (sslmode e sslrootcert em HistoryDatabase).</translation>
    </message>
    <message>
        <source>another vehicle without a plate has the VIN %1.</source>
        <translation>outro veículo sem matrícula tem o VIN %1.</translation>
    </message>
</context>
<context>
    <name>vexa::measurements</name>
    <message>
        <source>%1: the lowest peak is above the highest.</source>
        <translation>%1: o pico mínimo é superior ao máximo.</translation>
    </message>
    <message>
        <source>%1: the lowest stable level is above the highest.</source>
        <translation>%1: o nível estável mínimo é superior ao máximo.</translation>
    </message>
</context>
<context>
    <name>vexa::measurements::CurveChart</name>
    <message>
        <source>Drag a frame from top left to bottom right to zoom in.
Double-click, right-click or press Esc to see the whole curve again.</source>
        <translation>Arraste um retângulo do canto superior esquerdo para o inferior direito para ampliar.
Faça duplo clique, clique direito ou prima Esc para voltar a ver a curva inteira.</translation>
    </message>
    <message>
        <source>Sample %1: %2</source>
        <translation>Amostra %1: %2</translation>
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
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Long side</source>
        <translation>Lado maior</translation>
    </message>
    <message>
        <source>Short side</source>
        <translation>Lado menor</translation>
    </message>
    <message>
        <source>Send report to</source>
        <translation>Enviar relatório para</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impressora</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Default printer</source>
        <translation>Impressora predefinida</translation>
    </message>
    <message>
        <source>Preview Setup</source>
        <translation>Configuração da pré-visualização</translation>
    </message>
    <message>
        <source>Zoom (%):</source>
        <translation>Zoom (%):</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>Pré-&amp;visualização</translation>
    </message>
    <message>
        <source>P&amp;rinter</source>
        <translation>&amp;Impressora</translation>
    </message>
    <message>
        <source>Printer &amp;Setup...</source>
        <translation>&amp;Configurar impressora...</translation>
    </message>
    <message>
        <source>&amp;Copies:</source>
        <translation>Có&amp;pias:</translation>
    </message>
    <message>
        <source>C&amp;ollate</source>
        <translation>Agr&amp;upar</translation>
    </message>
    <message>
        <source>&amp;Duplex:</source>
        <translation>&amp;Frente e verso:</translation>
    </message>
    <message>
        <source>Preview Se&amp;tup...</source>
        <translation>Configurar pré-visuali&amp;zação...</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>Standard report</source>
        <translation>Relatório normal</translation>
    </message>
    <message>
        <source>Workshop report</source>
        <translation>Relatório da oficina</translation>
    </message>
    <message>
        <source>&amp;Layout:</source>
        <translation>&amp;Modelo:</translation>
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
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Whole page</source>
        <translation>Página inteira</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Guardar relatório</translation>
    </message>
</context>
<context>
    <name>vexa::session::TesterSession</name>
    <message>
        <source>the tester did not answer for %1 seconds</source>
        <translation>o aparelho de teste não respondeu durante %1 segundos</translation>
    </message>
    <message>
        <source>for %1 seconds the tester sent only replies that could not be used (%2, the last: %3)</source>
        <translation>durante %1 segundos o aparelho só enviou respostas inutilizáveis (%2, a última: %3)</translation>
    </message>
    <message>
        <source>1 reply</source>
        <translation>1 resposta</translation>
    </message>
    <message>
        <source>%1 replies</source>
        <translation>%1 respostas</translation>
    </message>
</context>
<context>
    <name>vexa::settings</name>
    <message>
        <source>No keyring of the desktop answered, so the passwords stay in the settings file &quot;%1&quot;, which only your user can read.

When a keyring (such as GNOME Keyring) runs, they move into it at the next start.</source>
        <translation>Nenhum porta-chaves do ambiente de trabalho respondeu, por isso as palavras-passe ficam no ficheiro de definições &quot;%1&quot;, que só o seu utilizador pode ler.

Quando houver um porta-chaves em execução (por exemplo, GNOME Keyring), passam para ele no próximo arranque.</translation>
    </message>
</context>
<context>
    <name>vexa::update::KeptFirmware</name>
    <message>
        <source>no firmware is kept</source>
        <translation>não há firmware guardado</translation>
    </message>
    <message>
        <source>no firmware %1 is kept</source>
        <translation>não há firmware %1 guardado</translation>
    </message>
    <message>
        <source>the kept firmware %1 could not be verified (%2)</source>
        <translation>não foi possível verificar o firmware guardado %1 (%2)</translation>
    </message>
</context>
<context>
    <name>vexa::update::UpdateSource</name>
    <message>
        <source>the signature file is missing in the folder</source>
        <translation>falta o ficheiro de assinatura na pasta</translation>
    </message>
    <message>
        <source>the signature file is not one</source>
        <translation>o ficheiro de assinatura não é uma assinatura</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>não é possível escrever %1</translation>
    </message>
    <message>
        <source>larger than its limit of %1 bytes</source>
        <translation>maior do que o seu limite de %1 bytes</translation>
    </message>
    <message>
        <source>cannot store %1</source>
        <translation>não é possível guardar %1</translation>
    </message>
</context>
<context>
    <name>vexa::update::Updater</name>
    <message>
        <source>Transfer timed out</source>
        <translation>Tempo de transferência esgotado</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be verified (%2) and has been deleted.</source>
        <translation>Não foi possível verificar o ficheiro &quot;%1&quot; (%2), pelo que foi eliminado.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be verified (%2); it could not be deleted and is not used.</source>
        <translation>Não foi possível verificar o ficheiro &quot;%1&quot; (%2); não pôde ser eliminado e não é usado.</translation>
    </message>
    <message>
        <source>The update server could not be reached over a verified encrypted connection (TLS): %1.
Nothing was downloaded.</source>
        <translation>Não foi possível contactar o servidor de atualizações por uma ligação cifrada verificada (TLS): %1.
Nada foi transferido.</translation>
    </message>
    <message>
        <source>Version %1 of Vexa_2751K is available, but this program cannot update itself: its folder &quot;%2&quot; cannot be written.

If the program was installed as a package, install the newer package (with your system&apos;s package manager or software centre). Otherwise ask whoever installed it to put the new version in place.</source>
        <translation>A versão %1 do Vexa_2751K está disponível, mas este programa não se pode atualizar sozinho: não é possível escrever na sua pasta &quot;%2&quot;.

Se o programa foi instalado como pacote, instale o pacote mais recente (com o gestor de pacotes ou o centro de software do sistema). Caso contrário, peça a quem o instalou que coloque a nova versão.</translation>
    </message>
    <message>
        <source>New firmware for 2751K has been found,<byte value="xd"/>
press OK to update.</source>
        <translation>Foi encontrado novo firmware para o 2751K,<byte value="xd"/>
prima OK para atualizar.</translation>
    </message>
    <message>
        <source>This program was installed as a package: its folder &quot;%1&quot; cannot be written. Go back to the previous version with your system&apos;s package manager (for example: sudo apt-get install vexa-2751k=VERSION).</source>
        <translation>Este programa foi instalado como pacote: a sua pasta &quot;%1&quot; não pode ser escrita. Volte à versão anterior com o gestor de pacotes do sistema (por exemplo: sudo apt-get install vexa-2751k=VERSION).</translation>
    </message>
    <message>
        <source>There is no previous version (%1) in &quot;%2&quot;.</source>
        <translation>Não há versão anterior (%1) em &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The previous version has no kept signature, so it cannot be checked; it is not put back.</source>
        <translation>A versão anterior não tem assinatura guardada, por isso não pode ser verificada; não é reposta.</translation>
    </message>
    <message>
        <source>The previous version does not match its kept signature (%1); it is not put back.</source>
        <translation>A versão anterior não corresponde à sua assinatura guardada (%1); não é reposta.</translation>
    </message>
    <message>
        <source>Version %1 of Vexa_2751K is put back when the program ends.</source>
        <translation>A versão %1 do Vexa_2751K é reposta quando o programa terminar.</translation>
    </message>
    <message>
        <source>First keep a copy of the tester&apos;s EEPROM</source>
        <translation>Guardar primeiro uma cópia da EEPROM do testador</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Atualização do firmware</translation>
    </message>
    <message>
        <source>The tester&apos;s EEPROM could not be read and kept, so its state before the update is not on record.

Update the firmware anyway?</source>
        <translation>Não foi possível ler e guardar a EEPROM do testador, por isso o estado anterior à atualização não fica registado.

Atualizar o firmware mesmo assim?</translation>
    </message>
</context>
</TS>
