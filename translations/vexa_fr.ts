<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Compression</name>
    <message>
        <source>Cylinder # %1: %2 Bar</source>
        <translation>Cylindre # %1 : %2 Bar</translation>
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
        <translation>peut être ouvert</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>busy</source>
        <translation>occupé</translation>
    </message>
    <message>
        <source>gone</source>
        <translation>disparu</translation>
    </message>
    <message>
        <source>impossible report length</source>
        <translation>longueur de rapport impossible</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>Then unplug the tester and plug it in again.</source>
        <translation>Ensuite débranchez le testeur et rebranchez-le.</translation>
    </message>
    <message>
        <source>The udev rule %1 is installed but was not in force when the tester was plugged in. Run:
    %2
%3
If it still fails, log in at the computer itself (the rule lets the local user open the tester).</source>
        <translation>La règle udev %1 est installée, mais n&apos;était pas active lors du branchement du testeur. Exécutez :
    %2
%3
Si cela échoue encore, ouvrez une session sur l&apos;ordinateur lui-même (la règle permet à l&apos;utilisateur local d&apos;ouvrir le testeur).</translation>
    </message>
    <message>
        <source>The package installs the rule as %1; in the program&apos;s source tree it is %2 (run the command in the folder that holds it).</source>
        <translation>Le paquet installe la règle sous %1 ; dans les sources du programme, c&apos;est %2 (lancez la commande dans le dossier qui la contient).</translation>
    </message>
    <message>
        <source>The rule is %1.</source>
        <translation>La règle est %1.</translation>
    </message>
    <message>
        <source>Linux lets only the administrator open the tester until the udev rule that comes with the program is installed. %1 Run:
    %2
%3</source>
        <translation>Linux ne permet qu&apos;à l&apos;administrateur d&apos;ouvrir le testeur tant que la règle udev fournie avec le programme n&apos;est pas installée. %1 Exécutez :
    %2
%3</translation>
    </message>
    <message>
        <source>Another program holds the tester: close it (the updater VexaFlash, or a second copy of this program).
%1</source>
        <translation>Un autre programme utilise le testeur : fermez-le (le programme de mise à jour VexaFlash ou une deuxième copie de ce programme).
%1</translation>
    </message>
    <message>
        <source>The tester left while it was being opened. Plug it in again.</source>
        <translation>Le testeur a disparu pendant son ouverture. Rebranchez-le.</translation>
    </message>
    <message>
        <source>The device says its reports are longer than a USB HID report can be: it is not a working 2751K tester and is not used.</source>
        <translation>L&apos;appareil annonce des rapports plus longs qu&apos;un rapport USB HID ne peut l&apos;être : ce n&apos;est pas un testeur 2751K en état de marche, il n&apos;est pas utilisé.</translation>
    </message>
    <message>
        <source>Unplug the tester and plug it in again. If it happens again, try another USB port or cable.</source>
        <translation>Débranchez le testeur et rebranchez-le. Si cela se reproduit, essayez un autre port ou câble USB.</translation>
    </message>
    <message>
        <source>%1 was found but cannot be opened: %2.</source>
        <translation>%1 a été trouvé, mais ne peut pas être ouvert : %2.</translation>
    </message>
</context>
<context>
    <name>Diagnosis</name>
    <message>
        <source>reference: test %1 of %2</source>
        <translation>référence : test %1 du %2</translation>
    </message>
    <message>
        <source>no verdict</source>
        <translation>pas de verdict</translation>
    </message>
    <message>
        <source>good</source>
        <translation>bon</translation>
    </message>
    <message>
        <source>check</source>
        <translation>à vérifier</translation>
    </message>
    <message>
        <source>fault</source>
        <translation>défaut</translation>
    </message>
    <message>
        <source>lowest cylinder at least %1 %2</source>
        <translation>cylindre le plus bas au moins %1 %2</translation>
    </message>
    <message>
        <source>lowest cylinder at least %1 % of the highest</source>
        <translation>cylindre le plus bas au moins %1 % du plus haut</translation>
    </message>
    <message>
        <source>cylinders at most %1 %2 apart</source>
        <translation>écart entre cylindres au plus %1 %2</translation>
    </message>
    <message>
        <source>peak at least %1 %2</source>
        <translation>pic au moins %1 %2</translation>
    </message>
    <message>
        <source>peak at most %1 %2</source>
        <translation>pic au plus %1 %2</translation>
    </message>
    <message>
        <source>stable level at least %1 %2</source>
        <translation>niveau stable au moins %1 %2</translation>
    </message>
    <message>
        <source>stable level at most %1 %2</source>
        <translation>niveau stable au plus %1 %2</translation>
    </message>
    <message>
        <source>peak within ±%1 % of the reference&apos;s %2</source>
        <translation>pic à ±%1 % près du %2 de la référence</translation>
    </message>
    <message>
        <source>stable level within ±%1 % of the reference&apos;s %2</source>
        <translation>niveau stable à ±%1 % près du %2 de la référence</translation>
    </message>
    <message>
        <source>check: %1</source>
        <translation>à vérifier : %1</translation>
    </message>
    <message>
        <source>fault: %1</source>
        <translation>défaut : %1</translation>
    </message>
    <message>
        <source>%1 away</source>
        <translation>%1 d&apos;écart</translation>
    </message>
    <message>
        <source>cylinder %1</source>
        <translation>cylindre %1</translation>
    </message>
    <message>
        <source>cylinders %1</source>
        <translation>cylindres %1</translation>
    </message>
    <message>
        <source>%1: %2; measured %3; limit from %4</source>
        <translation>%1 : %2 ; mesuré %3 ; limite selon %4</translation>
    </message>
    <message>
        <source>Cylinder %1: try a wet test (a little oil in the cylinder, then measure again): a rise points at the rings, no rise at the valves.</source>
        <translation>Cylindre %1 : faites un test humide (un peu d&apos;huile dans le cylindre, puis mesurez à nouveau) : une hausse désigne les segments, aucune hausse les soupapes.</translation>
    </message>
    <message>
        <source>Cylinder %1: on a diesel a wet test is not advised (oil can damage the engine and the result is not conclusive); look at the valves, the rings and the injector seal instead.</source>
        <translation>Cylindre %1 : sur un diesel, le test humide est déconseillé (l&apos;huile peut endommager le moteur et le résultat n&apos;est pas concluant) ; contrôlez plutôt les soupapes, les segments et le joint d&apos;injecteur.</translation>
    </message>
    <message>
        <source>Cylinders %1 are neighbours and both low: check the head gasket between them.</source>
        <translation>Les cylindres %1 sont voisins et tous deux bas : contrôlez le joint de culasse entre eux.</translation>
    </message>
    <message>
        <source>engine limits for %1</source>
        <translation>limites du moteur %1</translation>
    </message>
    <message>
        <source>default: petrol service-manual minimums run from 6,9 to 10,8 bar</source>
        <translation>par défaut : les minimums des manuels d&apos;atelier essence vont de 6,9 à 10,8 bar</translation>
    </message>
    <message>
        <source>default: diesel service-manual limits run from 18 to 24 bar</source>
        <translation>par défaut : les limites des manuels d&apos;atelier diesel vont de 18 à 24 bar</translation>
    </message>
    <message>
        <source>default: manuals ask 70 to 75 % of the highest; check at CompressionWarnPercent (%1 %)</source>
        <translation>par défaut : les manuels demandent 70 à 75 % du plus haut ; à vérifier à CompressionWarnPercent (%1 %)</translation>
    </message>
    <message>
        <source>default: manuals allow 1 to 3 bar between cylinders; within 10 % is good practice</source>
        <translation>par défaut : les manuels admettent 1 à 3 bar entre cylindres ; moins de 10 % est une bonne pratique</translation>
    </message>
    <message>
        <source>default: diesel manuals allow 2 to 3 bar between cylinders</source>
        <translation>par défaut : les manuels diesel admettent 2 à 3 bar entre cylindres</translation>
    </message>
</context>
<context>
    <name>DiagnosisPanel</name>
    <message>
        <source>Verdict: %1</source>
        <translation>Verdict : %1</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Conseil : %1</translation>
    </message>
    <message numerus="yes">
        <source>Every rule met (%n rule(s) applied).</source>
        <translation>
            <numerusform>Règle respectée (%n règle appliquée).</numerusform>
            <numerusform>Toutes les règles respectées (%n règles appliquées).</numerusform>
        </translation>
    </message>
    <message>
        <source>Cyl # %1</source>
        <translation>Cyl. n° %1</translation>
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
        <translation>non mesuré</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>No cylinder was measured.</source>
        <translation>Aucun cylindre n&apos;a été mesuré.</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Pic</translation>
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
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Stable level</source>
        <translation>Niveau stable</translation>
    </message>
    <message>
        <source>Stable for</source>
        <translation>Stable pendant</translation>
    </message>
    <message numerus="yes">
        <source>%n sample(s)</source>
        <translation>
            <numerusform>%n échantillon</numerusform>
            <numerusform>%n échantillons</numerusform>
        </translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Échantillons</translation>
    </message>
    <message>
        <source>No rule applies: a curve is judged by the limits or the reference curve of the vehicle&apos;s engine code (see the history).</source>
        <translation>Aucune règle ne s&apos;applique : une courbe est jugée selon les limites ou la courbe de référence du code moteur du véhicule (voir l&apos;historique).</translation>
    </message>
</context>
<context>
    <name>EngineLimitsDialog</name>
    <message>
        <source>not set</source>
        <translation>non défini</translation>
    </message>
    <message>
        <source>Engine limits</source>
        <translation>Limites du moteur</translation>
    </message>
    <message>
        <source>Compression (bar)</source>
        <translation>Compression (bar)</translation>
    </message>
    <message>
        <source>Lowest cylinder</source>
        <translation>Cylindre le plus faible</translation>
    </message>
    <message>
        <source>Highest minus lowest</source>
        <translation>Plus haut moins plus bas</translation>
    </message>
    <message>
        <source>Lowest &amp;cylinder at least</source>
        <translation>&amp;Cylindre le plus faible au moins</translation>
    </message>
    <message>
        <source>Highest minus lowest at &amp;most</source>
        <translation>Plus haut moins plus bas au &amp;maximum</translation>
    </message>
    <message>
        <source>Curves (in the test&apos;s unit)</source>
        <translation>Courbes (dans l&apos;unité du test)</translation>
    </message>
    <message>
        <source>Peak at least</source>
        <translation>Pic minimum</translation>
    </message>
    <message>
        <source>Peak at most</source>
        <translation>Pic maximum</translation>
    </message>
    <message>
        <source>Stable level at least</source>
        <translation>Niveau stable minimum</translation>
    </message>
    <message>
        <source>Stable level at most</source>
        <translation>Niveau stable maximum</translation>
    </message>
    <message>
        <source>Empty fields keep the default rules. A test keeps the verdict it was given; new limits judge the readings to come.</source>
        <translation>Les champs vides gardent les règles par défaut. Un test garde le diagnostic qu&apos;il a reçu ; les nouvelles limites jugent les mesures à venir.</translation>
    </message>
    <message>
        <source>&amp;Engine code</source>
        <translation>Code mo&amp;teur</translation>
    </message>
    <message>
        <source>Give the engine code these limits are for.</source>
        <translation>Indiquez le code moteur auquel s&apos;appliquent ces limites.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a limit (a number from 0 to 9999, or empty).</source>
        <translation>%1 : « %2 » n&apos;est pas une limite (un nombre de 0 à 9999, ou vide).</translation>
    </message>
    <message>
        <source>The limits were not kept: %1</source>
        <translation>Les limites n&apos;ont pas été enregistrées : %1</translation>
    </message>
    <message>
        <source>Reading the limits ...</source>
        <translation>Lecture des limites ...</translation>
    </message>
    <message>
        <source>The limits could not be read: %1</source>
        <translation>Les limites n&apos;ont pas pu être lues : %1</translation>
    </message>
    <message>
        <source>Saving the limits ...</source>
        <translation>Enregistrement des limites ...</translation>
    </message>
</context>
<context>
    <name>FlashSequence</name>
    <message>
        <source>the tester did not answer in time</source>
        <translation>le testeur n&apos;a pas répondu à temps</translation>
    </message>
    <message>
        <source>the connection to the tester was lost during the update</source>
        <translation>la connexion avec le testeur a été perdue pendant la mise à jour</translation>
    </message>
</context>
<context>
    <name>HistoryForm</name>
    <message>
        <source>no vehicle</source>
        <translation>aucun véhicule</translation>
    </message>
    <message>
        <source>Compare tests</source>
        <translation>Comparer les tests</translation>
    </message>
    <message>
        <source>Select two or more tests of one sort: compression tests, or curves of one kind.</source>
        <translation>Sélectionnez au moins deux tests de même sorte : des tests de compression, ou des courbes d&apos;un même type.</translation>
    </message>
    <message>
        <source>Compression (bar)</source>
        <translation>Compression (bar)</translation>
    </message>
    <message>
        <source>Pressure curves (%1)</source>
        <translation>Courbes de pression (%1)</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Échantillon</translation>
    </message>
    <message>
        <source>Test history</source>
        <translation>Historique des tests</translation>
    </message>
    <message>
        <source>Search plate, customer, notes</source>
        <translation>Rechercher immatriculation, client, notes</translation>
    </message>
    <message>
        <source>All tests</source>
        <translation>Tous les tests</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>The history cannot be shown: %1</source>
        <translation>Impossible d&apos;afficher l&apos;historique : %1</translation>
    </message>
    <message>
        <source>Shown read-only: %1</source>
        <translation>Affiché en lecture seule : %1</translation>
    </message>
    <message>
        <source>Shared history on %1</source>
        <translation>Historique partagé sur %1</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>Impossible de lire l&apos;historique : %1</translation>
    </message>
    <message>
        <source>This test cannot be read: %1</source>
        <translation>Impossible de lire ce test : %1</translation>
    </message>
    <message>
        <source>it is gone.</source>
        <translation>il n&apos;existe plus.</translation>
    </message>
    <message>
        <source>%1, %2 (tester firmware %3, program %4)</source>
        <translation>%1, %2 (micrologiciel du testeur %3, programme %4)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Compression analysis&lt;/b&gt; (each cylinder against the highest; below %1 % is flagged)</source>
        <translation>&lt;b&gt;Analyse de compression&lt;/b&gt; (chaque cylindre par rapport au plus élevé ; signalé en dessous de %1 %)</translation>
    </message>
    <message>
        <source>Cyl # %1</source>
        <translation>Cyl. # %1</translation>
    </message>
    <message>
        <source>low</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>The vehicle details could not be saved: %1</source>
        <translation>Impossible d&apos;enregistrer les données du véhicule : %1</translation>
    </message>
    <message>
        <source>The report could not be opened.<byte value="xd"/>
</source>
        <translation>Impossible d&apos;ouvrir le rapport.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The report could not be saved.<byte value="xd"/>
</source>
        <translation>Impossible d&apos;enregistrer le rapport.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Save the report as PDF</source>
        <translation>Enregistrer le rapport en PDF</translation>
    </message>
    <message>
        <source>The tests could not be exported to %1.</source>
        <translation>Impossible d&apos;exporter les tests vers %1.</translation>
    </message>
    <message>
        <source>Export the selected tests</source>
        <translation>Exporter les tests sélectionnés</translation>
    </message>
    <message>
        <source>The chart could not be saved as %1.</source>
        <translation>Impossible d&apos;enregistrer le graphique sous %1.</translation>
    </message>
    <message>
        <source>Save the chart as PNG</source>
        <translation>Enregistrer le graphique en PNG</translation>
    </message>
    <message>
        <source>Save the chart as SVG</source>
        <translation>Enregistrer le graphique en SVG</translation>
    </message>
    <message>
        <source>Delete this test and its vehicle details for good?</source>
        <translation>Supprimer définitivement ce test et les données de son véhicule ?</translation>
    </message>
    <message>
        <source>Delete these %1 tests and their vehicle details for good?</source>
        <translation>Supprimer définitivement ces %1 tests et les données de leurs véhicules ?</translation>
    </message>
    <message>
        <source>The tests could not be deleted: %1</source>
        <translation>Impossible de supprimer les tests : %1</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;Du</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;Au</translation>
    </message>
    <message>
        <source>Save &amp;details</source>
        <translation>&amp;Enregistrer les données</translation>
    </message>
    <message>
        <source>Registration &amp;plate</source>
        <translation>&amp;Immatriculation</translation>
    </message>
    <message>
        <source>&amp;VIN</source>
        <translation>&amp;VIN</translation>
    </message>
    <message>
        <source>&amp;Make and model</source>
        <translation>&amp;Marque et modèle</translation>
    </message>
    <message>
        <source>M&amp;ileage</source>
        <translation>Ki&amp;lométrage</translation>
    </message>
    <message>
        <source>C&amp;ustomer</source>
        <translation>&amp;Client</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Notes</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Rapport</translation>
    </message>
    <message>
        <source>&amp;Save PDF</source>
        <translation>Enregistrer &amp;PDF</translation>
    </message>
    <message>
        <source>E&amp;xport CSV</source>
        <translation>E&amp;xporter CSV</translation>
    </message>
    <message>
        <source>Save PN&amp;G</source>
        <translation>Enregistrer PN&amp;G</translation>
    </message>
    <message>
        <source>S&amp;ave SVG</source>
        <translation>Enregis&amp;trer SVG</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>C&amp;omparer</translation>
    </message>
    <message>
        <source>D&amp;elete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>The engine code selects the engine&apos;s limits and reference curves.</source>
        <translation>Le code moteur sélectionne les limites et les courbes de référence du moteur.</translation>
    </message>
    <message>
        <source>Engine c&amp;ode</source>
        <translation>Code mote&amp;ur</translation>
    </message>
    <message>
        <source>Mark as reference</source>
        <translation>Marquer comme référence</translation>
    </message>
    <message>
        <source>Opening the shared history on %1 ...</source>
        <translation>Ouverture de l&apos;historique partagé sur %1 ...</translation>
    </message>
    <message>
        <source>This curve is the reference for engine %1.</source>
        <translation>Cette courbe est la référence du moteur %1.</translation>
    </message>
    <message>
        <source>Grey: the reference for engine %1 (test of %2).</source>
        <translation>En gris : la référence du moteur %1 (test du %2).</translation>
    </message>
    <message>
        <source>Judged now: kept without a verdict.</source>
        <translation>Jugé maintenant : enregistré sans verdict.</translation>
    </message>
    <message>
        <source>Unmark reference</source>
        <translation>Retirer la référence</translation>
    </message>
    <message>
        <source>Only a curve can be a reference.</source>
        <translation>Seule une courbe peut servir de référence.</translation>
    </message>
    <message>
        <source>Enter the vehicle&apos;s engine code first: a reference is kept per engine code.</source>
        <translation>Saisissez d&apos;abord le code moteur du véhicule : une référence est enregistrée par code moteur.</translation>
    </message>
    <message>
        <source>A new curve of this kind for engine %1 is drawn over this one in grey.</source>
        <translation>Une nouvelle courbe de ce type pour le moteur %1 est tracée en gris sur celle-ci.</translation>
    </message>
    <message>
        <source>The reference could not be changed: %1</source>
        <translation>Impossible de modifier la référence : %1</translation>
    </message>
    <message>
        <source>&amp;Limits...</source>
        <translation>&amp;Bornes...</translation>
    </message>
    <message>
        <source>The workshop&apos;s own limits for this engine code</source>
        <translation>Les limites propres à l&apos;atelier pour ce code moteur</translation>
    </message>
    <message>
        <source>the history cannot be written now.</source>
        <translation>l&apos;historique ne peut pas être écrit pour le moment.</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Réglages...</translation>
    </message>
    <message>
        <source>Vehicle &amp;history</source>
        <translation>&amp;Historique du véhicule</translation>
    </message>
    <message>
        <source>Reference: %1</source>
        <translation>Référence : %1</translation>
    </message>
    <message>
        <source>Reading the history ...</source>
        <translation>Lecture de l&apos;historique ...</translation>
    </message>
    <message>
        <source>Reading the test ...</source>
        <translation>Lecture du test ...</translation>
    </message>
    <message>
        <source>Deleting ...</source>
        <translation>Suppression ...</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Véhicule</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
</context>
<context>
    <name>KeptTest</name>
    <message>
        <source>lowest %1 bar (cyl %2), highest %3 bar (cyl %4)</source>
        <translation>minimum %1 bar (cyl. %2), maximum %3 bar (cyl. %4)</translation>
    </message>
    <message>
        <source>no samples</source>
        <translation>aucun échantillon</translation>
    </message>
    <message>
        <source>peak %1 %2, %3 samples</source>
        <translation>pic %1 %2, %3 échantillons</translation>
    </message>
</context>
<context>
    <name>ReportSettings</name>
    <message>
        <source>Output Options</source>
        <translation>Options de sortie</translation>
    </message>
    <message>
        <source>Report Status</source>
        <translation>État du rapport</translation>
    </message>
    <message>
        <source>Report Preview</source>
        <translation>Aperçu du rapport</translation>
    </message>
    <message>
        <source>Generating page %p</source>
        <translation>Génération de la page %p</translation>
    </message>
    <message>
        <source>Printing page %p</source>
        <translation>Impression de la page %p</translation>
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
        <translation>Impossible d&apos;enregistrer le rapport.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The report could not be generated:<byte value="xd"/>
</source>
        <translation>Impossible de générer le rapport :<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation>Impossible d&apos;écrire « %1 » : %2</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not be started.</source>
        <translation>Impossible de démarrer l&apos;imprimante « %1 ».</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the report.</source>
        <translation>L&apos;imprimante « %1 » n&apos;a pas accepté le rapport.</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>Aucune imprimante n&apos;est installée.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not available.</source>
        <translation>L&apos;imprimante « %1 » n&apos;est pas disponible.</translation>
    </message>
</context>
<context>
    <name>ReportTemplate</name>
    <message>
        <source>COMPRESSION TEST</source>
        <translation>TEST DE COMPRESSION</translation>
    </message>
    <message>
        <source>HIGH PRESSURE COMMON RAIL</source>
        <translation>HAUTE PRESSION COMMON RAIL</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The update server &quot;%1&quot; is not an address: give a host name or IP address, with &quot;:port&quot; if it is not 21 (an IPv6 address in brackets).</source>
        <translation>Le serveur de mises à jour « %1 » n&apos;est pas une adresse : indiquez un nom d&apos;hôte ou une adresse IP, avec « :port » s&apos;il ne s&apos;agit pas du 21 (une adresse IPv6 entre crochets).</translation>
    </message>
    <message>
        <source>The public key is not a minisign public key (the base64 line of its .pub file).</source>
        <translation>La clé publique n&apos;est pas une clé publique minisign (la ligne en base64 de son fichier .pub).</translation>
    </message>
    <message>
        <source>The CA file &quot;%1&quot; does not exist.</source>
        <translation>Le fichier CA « %1 » n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The user name and the password must be one line each.</source>
        <translation>L&apos;utilisateur et le mot de passe doivent tenir chacun sur une ligne.</translation>
    </message>
    <message>
        <source>The history database &quot;%1&quot; is not a PostgreSQL address: postgresql://user@host:port/database.</source>
        <translation>La base de l&apos;historique « %1 » n&apos;est pas une adresse PostgreSQL : postgresql://utilisateur@hôte:port/base.</translation>
    </message>
    <message>
        <source>The history database &quot;%1&quot; is a folder: give a file.</source>
        <translation>La base de l&apos;historique « %1 » est un dossier : indiquez un fichier.</translation>
    </message>
    <message>
        <source>The compression warning must be between 0 and 100 %.</source>
        <translation>L&apos;alerte de compression doit être comprise entre 0 et 100 %.</translation>
    </message>
    <message>
        <source>The report layout must be &quot;standard&quot; or &quot;workshop&quot;.</source>
        <translation>La mise en page du rapport doit être « standard » ou « workshop ».</translation>
    </message>
    <message>
        <source>The theme must be &quot;system&quot;, &quot;light&quot; or &quot;dark&quot;.</source>
        <translation>Le thème doit être « system », « light » ou « dark ».</translation>
    </message>
    <message>
        <source>The logo must be a PNG or SVG file.</source>
        <translation>Le logo doit être un fichier PNG ou SVG.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; does not exist.</source>
        <translation>Le logo « %1 » n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The workshop&apos;s name, phone and technician must be one line each.</source>
        <translation>Le nom, le téléphone et le technicien de l&apos;atelier doivent tenir chacun sur une ligne.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; is larger than 8 MB.</source>
        <translation>Le logo « %1 » dépasse 8 Mo.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; cannot be read: %2</source>
        <translation>Impossible de lire le logo « %1 » : %2</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made.</source>
        <translation>Impossible de créer le dossier « %1 ».</translation>
    </message>
    <message>
        <source>The logo cannot be copied to &quot;%1&quot;: %2</source>
        <translation>Impossible de copier le logo vers « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Workshop (on the workshop report)</source>
        <translation>Atelier (sur le rapport de l&apos;atelier)</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>A&amp;ddress:</source>
        <translation>A&amp;dresse :</translation>
    </message>
    <message>
        <source>&amp;Phone:</source>
        <translation>Tél&amp;éphone :</translation>
    </message>
    <message>
        <source>PNG or SVG file</source>
        <translation>Fichier PNG ou SVG</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Choisir...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>L&amp;ogo:</source>
        <translation>&amp;Logo :</translation>
    </message>
    <message>
        <source>&amp;Technician:</source>
        <translation>Techn&amp;icien :</translation>
    </message>
    <message>
        <source>Reports and verdicts</source>
        <translation>Rapports et verdicts</translation>
    </message>
    <message>
        <source>Standard report</source>
        <translation>Rapport standard</translation>
    </message>
    <message>
        <source>Workshop report</source>
        <translation>Rapport de l&apos;atelier</translation>
    </message>
    <message>
        <source>Report la&amp;yout:</source>
        <translation>&amp;Mise en page du rapport :</translation>
    </message>
    <message>
        <source> % of the highest</source>
        <translation> % du plus élevé</translation>
    </message>
    <message>
        <source>Compression warnin&amp;g below:</source>
        <translation>&amp;Alerte de compression en dessous de :</translation>
    </message>
    <message>
        <source>Update server</source>
        <translation>Serveur de mises à jour</translation>
    </message>
    <message>
        <source>host or host:port; empty: no update check</source>
        <translation>hôte ou hôte:port ; vide : pas de recherche de mises à jour</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Serveur :</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>D&amp;ossier :</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Utilisateur :</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>Mot de &amp;passe :</translation>
    </message>
    <message>
        <source>Use T&amp;LS (certificate checked)</source>
        <translation>Utiliser &amp;TLS (certificat vérifié)</translation>
    </message>
    <message>
        <source>empty: the system&apos;s certificates</source>
        <translation>vide : les certificats du système</translation>
    </message>
    <message>
        <source>&amp;CA file:</source>
        <translation>Fichier &amp;CA :</translation>
    </message>
    <message>
        <source>the base64 line of the minisign .pub file</source>
        <translation>la ligne en base64 du fichier .pub de minisign</translation>
    </message>
    <message>
        <source>Public &amp;key:</source>
        <translation>Clé pu&amp;blique :</translation>
    </message>
    <message>
        <source>History and program</source>
        <translation>Historique et programme</translation>
    </message>
    <message>
        <source>empty: the history file in the user&apos;s data folder; or postgresql://user@host/database</source>
        <translation>vide : le fichier d&apos;historique dans le dossier de données de l&apos;utilisateur ; ou postgresql://utilisateur@hôte/base</translation>
    </message>
    <message>
        <source>&amp;History database:</source>
        <translation>Base de l&apos;&amp;historique :</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>La langue du bureau</translation>
    </message>
    <message>
        <source>L&amp;anguage:</source>
        <translation>Lan&amp;gue :</translation>
    </message>
    <message>
        <source>The desktop&apos;s</source>
        <translation>Celui du bureau</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Th&amp;eme:</source>
        <translation>Th&amp;ème :</translation>
    </message>
    <message>
        <source>Language, theme, update server and history database take effect at the next start.</source>
        <translation>La langue, le thème, le serveur de mises à jour et la base de l&apos;historique s&apos;appliquent au prochain démarrage.</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;.</source>
        <translation>Impossible d&apos;enregistrer les réglages dans « %1 ».</translation>
    </message>
    <message>
        <source>Choose the workshop&apos;s logo</source>
        <translation>Choisir le logo de l&apos;atelier</translation>
    </message>
    <message>
        <source>Pictures (*.png *.svg)</source>
        <translation>Images (*.png *.svg)</translation>
    </message>
    <message>
        <source>Choose the CA certificates</source>
        <translation>Choisir les certificats CA</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt);;All files (*)</source>
        <translation>Certificats (*.pem *.crt);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Vexa 2751K pressure tester</source>
        <translation>Testeur de pression Vexa 2751K</translation>
    </message>
    <message>
        <source>Select function</source>
        <translation>Choisir la fonction</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>Read EEPROM</source>
        <translation>Lire l&apos;EEPROM</translation>
    </message>
    <message>
        <source>Progress...[%d%%]</source>
        <translation>Progression...[%d%%]</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>2751K connected</source>
        <translation>2751K connecté</translation>
    </message>
    <message>
        <source>Waiting for device ....</source>
        <translation>En attente de l&apos;appareil ....</translation>
    </message>
    <message>
        <source>2751K in bootloader mode (left to the updater)</source>
        <translation>2751K en mode bootloader (laissé au programme de mise à jour)</translation>
    </message>
    <message>
        <source>2751K found but cannot be opened</source>
        <translation>2751K trouvé, mais impossible à ouvrir</translation>
    </message>
    <message>
        <source>The 2751K tester</source>
        <translation>Le testeur 2751K</translation>
    </message>
    <message>
        <source>The tester sent a reply that could not be read.<byte value="xd"/>
Please try again.</source>
        <translation>Le testeur a envoyé une réponse illisible.<byte value="xd"/>
Veuillez réessayer.</translation>
    </message>
    <message>
        <source>No data has been received!<byte value="xd"/>
Select USB&gt;PC function in 2751K</source>
        <translation>Aucune donnée reçue !<byte value="xd"/>
Choisissez la fonction USB&gt;PC sur le 2751K</translation>
    </message>
    <message>
        <source>Kept tests (Ctrl+H)</source>
        <translation>Tests conservés (Ctrl+H)</translation>
    </message>
    <message>
        <source>This reading could not be kept in the test history: %1<byte value="xd"/>
It can still be reported and printed as usual.</source>
        <translation>Cette lecture n&apos;a pas pu être conservée dans l&apos;historique : %1<byte value="xd"/>
Vous pouvez toujours en faire le rapport et l&apos;imprimer comme d&apos;habitude.</translation>
    </message>
    <message>
        <source>Option not available, 2751K firmware must be updated to enable this function.</source>
        <translation>Option non disponible : le micrologiciel du 2751K doit être mis à jour pour activer cette fonction.</translation>
    </message>
    <message>
        <source>No data available !</source>
        <translation>Aucune donnée disponible !</translation>
    </message>
    <message>
        <source>The curve download has stopped: %1.<byte value="xd"/>
Select USB&gt;PC function in 2751K and read the data again.</source>
        <translation>Le téléchargement de la courbe s&apos;est arrêté : %1.<byte value="xd"/>
Choisissez la fonction USB&gt;PC sur le 2751K et relisez les données.</translation>
    </message>
    <message>
        <source>The report could not be opened.<byte value="xd"/>
</source>
        <translation>Impossible d&apos;ouvrir le rapport.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The report could not be saved.<byte value="xd"/>
</source>
        <translation>Impossible d&apos;enregistrer le rapport.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>H&amp;ome</source>
        <translation>&amp;Accueil</translation>
    </message>
    <message>
        <source>&amp;Read data</source>
        <translation>&amp;Lire les données</translation>
    </message>
    <message>
        <source>Re&amp;port</source>
        <translation>&amp;Rapport</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historique</translation>
    </message>
    <message>
        <source>Read the selected test from the tester (F5)</source>
        <translation>Lire le test sélectionné depuis le testeur (F5)</translation>
    </message>
    <message>
        <source>Preview, print or save the report (Ctrl+P)</source>
        <translation>Aperçu, impression ou enregistrement du rapport (Ctrl+P)</translation>
    </message>
    <message>
        <source>Back to the start view (Alt+Home)</source>
        <translation>Retour à la vue de départ (Alt+Origine)</translation>
    </message>
    <message>
        <source>Tester connection</source>
        <translation>Connexion du testeur</translation>
    </message>
    <message>
        <source>Tester state</source>
        <translation>État du testeur</translation>
    </message>
    <message>
        <source>Program version</source>
        <translation>Version du programme</translation>
    </message>
    <message>
        <source>%1, cylinders in bar: %2</source>
        <translation>%1, cylindres en bar : %2</translation>
    </message>
    <message>
        <source>%1: peak %2 %3, lowest %4 %3, %5 samples</source>
        <translation>%1 : pic %2 %3, minimum %4 %3, %5 échantillons</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Update from folder...</source>
        <translation>Mettre à jour depuis un dossier...</translation>
    </message>
    <message>
        <source>Folder with the update files</source>
        <translation>Dossier contenant les fichiers de mise à jour</translation>
    </message>
    <message>
        <source>Restore previous version</source>
        <translation>Restaurer la version précédente</translation>
    </message>
    <message>
        <source>From the folder:</source>
        <translation>Depuis le dossier :</translation>
    </message>
    <message>
        <source>The folder holds nothing newer than this program and the tester.</source>
        <translation>Le dossier ne contient rien de plus récent que ce programme et le testeur.</translation>
    </message>
    <message>
        <source>2751K in bootloader mode: no firmware on this PC to restore it; use Tools &gt; Update from folder... with the update files</source>
        <translation>2751K en mode bootloader : aucun micrologiciel sur ce PC pour le restaurer ; utilisez Outils &gt; Mettre à jour depuis un dossier... avec les fichiers de mise à jour</translation>
    </message>
    <message>
        <source>Tester in bootloader mode</source>
        <translation>Testeur en mode bootloader</translation>
    </message>
    <message>
        <source>The 2751K is in bootloader mode: its firmware was not completely written.

Restore firmware %1, kept on this PC from an earlier update?

(Or choose No and use Tools &gt; Update from folder... with the update files.)</source>
        <translation>Le 2751K est en mode bootloader : son micrologiciel n&apos;a pas été entièrement écrit.

Restaurer le micrologiciel %1, conservé sur ce PC depuis une mise à jour précédente ?

(Ou choisissez Non et utilisez Outils &gt; Mettre à jour depuis un dossier... avec les fichiers de mise à jour.)</translation>
    </message>
    <message>
        <source>The updater could not be started; see the log.</source>
        <translation>Impossible de lancer le programme de mise à jour ; voir le journal.</translation>
    </message>
    <message>
        <source>Back up history...</source>
        <translation>Sauvegarder l&apos;historique...</translation>
    </message>
    <message>
        <source>Back up history</source>
        <translation>Sauvegarder l&apos;historique</translation>
    </message>
    <message>
        <source>History copies (*.sqlite)</source>
        <translation>Copies de l&apos;historique (*.sqlite)</translation>
    </message>
    <message>
        <source>Restore history...</source>
        <translation>Restaurer l&apos;historique...</translation>
    </message>
    <message>
        <source>Restore history</source>
        <translation>Restaurer l&apos;historique</translation>
    </message>
    <message>
        <source>History copies (*.sqlite);;All files (*)</source>
        <translation>Copies de l&apos;historique (*.sqlite);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>This history is kept on the PostgreSQL server %1. Back it up and restore it with the server&apos;s own tools (pg_dump and pg_restore).</source>
        <translation>Cet historique se trouve sur le serveur PostgreSQL %1. Sauvegardez-le et restaurez-le avec les outils du serveur (pg_dump et pg_restore).</translation>
    </message>
    <message>
        <source>The history could not be backed up: %1</source>
        <translation>L&apos;historique n&apos;a pas pu être sauvegardé : %1</translation>
    </message>
    <message numerus="yes">
        <source>The history was backed up: %n test(s) in %1.</source>
        <translation>
            <numerusform>Historique sauvegardé : %n test dans %1.</numerusform>
            <numerusform>Historique sauvegardé : %n tests dans %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace every test in the history with the tests in %1?<byte value="xd"/>
The copy is checked first; if anything is wrong the history stays as it is.</source>
        <translation>Remplacer tous les tests de l&apos;historique par ceux de %1 ?<byte value="xd"/>
La copie est d&apos;abord vérifiée ; en cas de problème, l&apos;historique reste tel quel.</translation>
    </message>
    <message>
        <source>The history was not restored and is as it was: %1</source>
        <translation>L&apos;historique n&apos;a pas été restauré et reste tel qu&apos;il était : %1</translation>
    </message>
    <message numerus="yes">
        <source>The history was restored: %n test(s).</source>
        <translation>
            <numerusform>Historique restauré : %n test.</numerusform>
            <numerusform>Historique restauré : %n tests.</numerusform>
        </translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Réglages...</translation>
    </message>
    <message>
        <source>Checking the copy ...</source>
        <translation>Vérification de la copie ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancelling ...</source>
        <translation>Annulation ...</translation>
    </message>
    <message numerus="yes">
        <source>Checking the copy: %1 of %n test(s) read.</source>
        <translation>
            <numerusform>Vérification de la copie : %1 sur %n test lu.</numerusform>
            <numerusform>Vérification de la copie : %1 sur %n tests lus.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPrincipal</name>
    <message>
        <source>2751K software updater</source>
        <translation>Mise à jour du logiciel 2751K</translation>
    </message>
    <message>
        <source>The 2751K tester in bootloader mode</source>
        <translation>Le testeur 2751K en mode bootloader</translation>
    </message>
    <message>
        <source>the firmware file cannot be used (%1)</source>
        <translation>le fichier du micrologiciel est inutilisable (%1)</translation>
    </message>
    <message>
        <source>Update failed: %1.</source>
        <translation>Échec de la mise à jour : %1.</translation>
    </message>
</context>
<context>
    <name>TestKind</name>
    <message>
        <source>Petrol Compression</source>
        <translation>Compression essence</translation>
    </message>
    <message>
        <source>Diesel Compression</source>
        <translation>Compression diesel</translation>
    </message>
    <message>
        <source>High pressure common rail</source>
        <translation>Haute pression common rail</translation>
    </message>
    <message>
        <source>Common rail high pressure (Bar)</source>
        <translation>Haute pression common rail (Bar)</translation>
    </message>
    <message>
        <source>Turbo pressure</source>
        <translation>Pression turbo</translation>
    </message>
    <message>
        <source>Turbo pressure (mBar)</source>
        <translation>Pression turbo (mBar)</translation>
    </message>
    <message>
        <source>TURBO PRESSURE</source>
        <translation>PRESSION TURBO</translation>
    </message>
    <message>
        <source>FSI Pressure (Bar)</source>
        <translation>Pression FSI (Bar)</translation>
    </message>
    <message>
        <source>FSI PRESSURE</source>
        <translation>PRESSION FSI</translation>
    </message>
    <message>
        <source>TDI Pressure (Bar)</source>
        <translation>Pression TDI (Bar)</translation>
    </message>
    <message>
        <source>TDI PRESSURE</source>
        <translation>PRESSION TDI</translation>
    </message>
</context>
<context>
    <name>VehicleDialog</name>
    <message>
        <source>Vehicle</source>
        <translation>Véhicule</translation>
    </message>
    <message>
        <source>The engine code selects the engine&apos;s limits and reference curves.</source>
        <translation>Le code moteur sélectionne les limites et les courbes de référence du moteur.</translation>
    </message>
    <message>
        <source>last visit: %1</source>
        <translation>dernière visite : %1</translation>
    </message>
    <message>
        <source>Phone or e-mail of the customer</source>
        <translation>Téléphone ou e-mail du client</translation>
    </message>
    <message>
        <source>Notes of this visit, kept with its readings</source>
        <translation>Notes de cette visite, conservées avec ses mesures</translation>
    </message>
    <message>
        <source>Registration &amp;plate</source>
        <translation>&amp;Immatriculation</translation>
    </message>
    <message>
        <source>&amp;VIN</source>
        <translation>&amp;VIN</translation>
    </message>
    <message>
        <source>&amp;Make and model</source>
        <translation>&amp;Marque et modèle</translation>
    </message>
    <message>
        <source>&amp;Engine code</source>
        <translation>Code mote&amp;ur</translation>
    </message>
    <message>
        <source>M&amp;ileage now (km)</source>
        <translation>Ki&amp;lométrage actuel (km)</translation>
    </message>
    <message>
        <source>C&amp;ustomer</source>
        <translation>&amp;Client</translation>
    </message>
    <message>
        <source>C&amp;ontact</source>
        <translation>C&amp;ontact</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Notes</translation>
    </message>
</context>
<context>
    <name>VehicleStrip</name>
    <message>
        <source>last visit %1</source>
        <translation>dernière visite %1</translation>
    </message>
    <message>
        <source>Pl&amp;ate</source>
        <translation>&amp;Immatriculation</translation>
    </message>
    <message>
        <source>no vehicle</source>
        <translation>aucun véhicule</translation>
    </message>
    <message>
        <source>The vehicle being tested: every reading is kept with it</source>
        <translation>Le véhicule en cours d&apos;essai : chaque mesure est conservée avec lui</translation>
    </message>
    <message>
        <source>Registration plate</source>
        <translation>Immatriculation</translation>
    </message>
    <message>
        <source>Current vehicle</source>
        <translation>Véhicule actuel</translation>
    </message>
    <message>
        <source>&amp;Vehicle...</source>
        <translation>&amp;Véhicule...</translation>
    </message>
    <message>
        <source>VIN, make and model, engine code, mileage, customer and notes</source>
        <translation>VIN, marque et modèle, code moteur, kilométrage, client et notes</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>Start with the next vehicle: the readings that follow are kept without this one</source>
        <translation>Passer au véhicule suivant : les mesures suivantes sont conservées sans celui-ci</translation>
    </message>
    <message>
        <source>No vehicle: readings are kept without one</source>
        <translation>Aucun véhicule : les mesures sont conservées sans véhicule</translation>
    </message>
    <message>
        <source>Vehicle... for its other details</source>
        <translation>Véhicule... pour ses autres données</translation>
    </message>
</context>
<context>
    <name>VehicleView</name>
    <message>
        <source>Vehicle</source>
        <translation>Véhicule</translation>
    </message>
    <message>
        <source>The engine code selects the engine&apos;s limits and reference curves.</source>
        <translation>Le code moteur sélectionne les limites et les courbes de référence du moteur.</translation>
    </message>
    <message>
        <source>&amp;Save details</source>
        <translation>&amp;Enregistrer les données</translation>
    </message>
    <message>
        <source>Registration &amp;plate</source>
        <translation>&amp;Immatriculation</translation>
    </message>
    <message>
        <source>&amp;VIN</source>
        <translation>&amp;VIN</translation>
    </message>
    <message>
        <source>&amp;Make and model</source>
        <translation>&amp;Marque et modèle</translation>
    </message>
    <message>
        <source>&amp;Engine code</source>
        <translation>Code mote&amp;ur</translation>
    </message>
    <message>
        <source>C&amp;ustomer</source>
        <translation>&amp;Client</translation>
    </message>
    <message>
        <source>C&amp;ontact</source>
        <translation>C&amp;ontact</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Notes</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Essai</translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation>Kilométrage</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>&amp;Report of this visit</source>
        <translation>&amp;Rapport de cette visite</translation>
    </message>
    <message>
        <source>&amp;Trend of</source>
        <translation>&amp;Tendance de</translation>
    </message>
    <message>
        <source>Reading the vehicle&apos;s tests ...</source>
        <translation>Lecture des essais du véhicule ...</translation>
    </message>
    <message>
        <source>The vehicle cannot be shown: %1</source>
        <translation>Le véhicule ne peut pas être affiché : %1</translation>
    </message>
    <message>
        <source>Shown read-only: %1</source>
        <translation>Affiché en lecture seule : %1</translation>
    </message>
    <message>
        <source>the history was made by a newer program.</source>
        <translation>l&apos;historique a été créé par un programme plus récent.</translation>
    </message>
    <message>
        <source>unknown test</source>
        <translation>test inconnu</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>endommagé</translation>
    </message>
    <message>
        <source>Vehicle without a plate</source>
        <translation>Véhicule sans immatriculation</translation>
    </message>
    <message>
        <source>Vehicle %1</source>
        <translation>Véhicule %1</translation>
    </message>
    <message>
        <source>%1: each cylinder across visits (%2)</source>
        <translation>%1 : chaque cylindre au fil des visites (%2)</translation>
    </message>
    <message>
        <source>%1: peak across visits (%2)</source>
        <translation>%1 : pic au fil des visites (%2)</translation>
    </message>
    <message>
        <source>Cyl %1</source>
        <translation>Cyl %1</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Pic</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Immatriculation</translation>
    </message>
    <message>
        <source>VIN</source>
        <translation>VIN</translation>
    </message>
    <message>
        <source>Make and model</source>
        <translation>Marque et modèle</translation>
    </message>
    <message>
        <source>Engine code</source>
        <translation>Code moteur</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Saving ...</source>
        <translation>Enregistrement ...</translation>
    </message>
    <message>
        <source>Another PC changed this vehicle meanwhile: its details are shown.</source>
        <translation>Un autre PC a modifié ce véhicule entre-temps : ses données sont affichées.</translation>
    </message>
    <message>
        <source>Vehicle changed meanwhile</source>
        <translation>Véhicule modifié entre-temps</translation>
    </message>
    <message>
        <source>Another PC has changed this vehicle since it was shown here. Its details are now:

%1

Save your changes over them?</source>
        <translation>Un autre PC a modifié ce véhicule depuis son affichage ici. Ses données sont maintenant :

%1

Enregistrer vos modifications par-dessus ?</translation>
    </message>
    <message>
        <source>The vehicle details could not be saved: %1</source>
        <translation>Impossible d&apos;enregistrer les données du véhicule : %1</translation>
    </message>
    <message>
        <source>it is gone.</source>
        <translation>il n&apos;existe plus.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Enregistré.</translation>
    </message>
    <message>
        <source>This test was kept without a vehicle.</source>
        <translation>Cet essai a été conservé sans véhicule.</translation>
    </message>
    <message>
        <source>it is no longer in the history.</source>
        <translation>il n&apos;est plus dans l&apos;historique.</translation>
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
        <translation>Valeurs</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cylindre</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>bar</translation>
    </message>
    <message>
        <source>% of highest</source>
        <translation>% du plus élevé</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>non mesuré</translation>
    </message>
    <message>
        <source>Spread: %1 bar</source>
        <translation>Écart : %1 bar</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Pic</translation>
    </message>
    <message>
        <source>%1 %2 (sample %3)</source>
        <translation>%1 %2 (échantillon %3)</translation>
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
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Échantillons</translation>
    </message>
    <message>
        <source>Phone: %1</source>
        <translation>Téléphone : %1</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Immatriculation</translation>
    </message>
    <message>
        <source>VIN</source>
        <translation>VIN</translation>
    </message>
    <message>
        <source>Make and model</source>
        <translation>Marque et modèle</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation>Kilométrage</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Technicien</translation>
    </message>
    <message>
        <source>Verdict: %1</source>
        <translation>Verdict : %1</translation>
    </message>
    <message>
        <source>Every rule applied was met.</source>
        <translation>Toutes les règles appliquées sont respectées.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>vexa2751k</name>
    <message>
        <source>%1 belongs to another build</source>
        <translation>%1 appartient à une autre compilation</translation>
    </message>
    <message>
        <source>%1 is neither in %2 nor in %3</source>
        <translation>%1 n&apos;est ni dans %2 ni dans %3</translation>
    </message>
    <message>
        <source>read: PDF reports cannot be made: %1</source>
        <translation>read : impossible de créer des rapports PDF : %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>to standard output</source>
        <translation>sur la sortie standard</translation>
    </message>
    <message>
        <source>%1: %2 needs a value (try &apos;vexa2751k %1 --help&apos;)</source>
        <translation>%1 : %2 demande une valeur (essayez &apos;vexa2751k %1 --help&apos;)</translation>
    </message>
    <message>
        <source>%1: %2 given twice (try &apos;vexa2751k %1 --help&apos;)</source>
        <translation>%1 : %2 donné deux fois (essayez &apos;vexa2751k %1 --help&apos;)</translation>
    </message>
    <message>
        <source>%1: unknown option %2 (try &apos;vexa2751k %1 --help&apos;)</source>
        <translation>%1 : option inconnue %2 (essayez &apos;vexa2751k %1 --help&apos;)</translation>
    </message>
    <message>
        <source>devices: unexpected argument &apos;%1&apos; (try &apos;vexa2751k devices --help&apos;)</source>
        <translation>devices : argument inattendu &apos;%1&apos; (essayez &apos;vexa2751k devices --help&apos;)</translation>
    </message>
    <message>
        <source>%1  %2  &quot;%3&quot;  </source>
        <translation>%1  %2  &quot;%3&quot;  </translation>
    </message>
    <message>
        <source>can be opened (ready for &apos;vexa2751k flash FILE&apos;)</source>
        <translation>peut être ouvert (prêt pour &apos;vexa2751k flash FILE&apos;)</translation>
    </message>
    <message>
        <source>can be opened</source>
        <translation>peut être ouvert</translation>
    </message>
    <message>
        <source>cannot be opened: %1; fix: %2</source>
        <translation>ne peut pas être ouvert : %1 ; solution : %2</translation>
    </message>
    <message>
        <source>no Vexa 2751K found (USB 04d8:f394, %1 devices): plug the tester in and turn it on</source>
        <translation>aucun Vexa 2751K trouvé (USB 04d8:f394, %1 appareils) : branchez le testeur et allumez-le</translation>
    </message>
    <message>
        <source>%1 found, none can be opened by this user (see above)</source>
        <translation>trouvé(s) : %1 ; aucun ne peut être ouvert par cet utilisateur (voir ci-dessus)</translation>
    </message>
    <message>
        <source>1 tester</source>
        <translation>1 testeur</translation>
    </message>
    <message>
        <source>%1 testers</source>
        <translation>%1 testeurs</translation>
    </message>
    <message>
        <source>stopping at the tester&apos;s next report ...</source>
        <translation>arrêt au prochain rapport du testeur ...</translation>
    </message>
    <message>
        <source>interrupted before the tester was found; nothing was written</source>
        <translation>interrompu avant que le testeur soit trouvé ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>Update failed: %1.%2</source>
        <translation>Échec de la mise à jour : %1.%2</translation>
    </message>
    <message>
        <source>flash: give one firmware file (try &apos;vexa2751k flash --help&apos;)</source>
        <translation>flash : indiquez un fichier de micrologiciel (essayez &apos;vexa2751k flash --help&apos;)</translation>
    </message>
    <message>
        <source>flash: --wait takes a number of seconds from 1 to 86400</source>
        <translation>flash : --wait prend un nombre de secondes de 1 à 86400</translation>
    </message>
    <message>
        <source>%1: refused: %2</source>
        <translation>%1 : refusé : %2</translation>
    </message>
    <message>
        <source>Kept in the test history as test %1.</source>
        <translation>Conservé dans l&apos;historique comme test %1.</translation>
    </message>
    <message>
        <source>six cylinders in </source>
        <translation>six cylindres en </translation>
    </message>
    <message>
        <source>pressure curve in </source>
        <translation>courbe de pression en </translation>
    </message>
    <message>
        <source> (firmware %1 or later)</source>
        <translation> (micrologiciel %1 ou plus récent)</translation>
    </message>
    <message>
        <source>cannot open the log file %1: %2</source>
        <translation>impossible d&apos;ouvrir le fichier journal %1 : %2</translation>
    </message>
    <message>
        <source>read: which test? </source>
        <translation>read : quel test ? </translation>
    </message>
    <message>
        <source>read: one test only (try &apos;vexa2751k read --help&apos;)</source>
        <translation>read : un seul test (essayez &apos;vexa2751k read --help&apos;)</translation>
    </message>
    <message>
        <source>read: unknown test &apos;%1&apos;: %2</source>
        <translation>read : test inconnu &apos;%1&apos; : %2</translation>
    </message>
    <message>
        <source>%1 samples, peak %2 %3</source>
        <translation>%1 échantillons, pic %2 %3</translation>
    </message>
    <message>
        <source>eeprom: unexpected argument &apos;%1&apos; (try &apos;vexa2751k eeprom --help&apos;)</source>
        <translation>eeprom : argument inattendu &apos;%1&apos; (essayez &apos;vexa2751k eeprom --help&apos;)</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos; (try &apos;vexa2751k --help&apos;)</source>
        <translation>commande inconnue &apos;%1&apos; (essayez &apos;vexa2751k --help&apos;)</translation>
    </message>
    <message>
        <source>the tester at %1 cannot be opened: %2; fix: %3</source>
        <translation>le testeur sur %1 ne peut pas être ouvert : %2 ; solution : %3</translation>
    </message>
    <message>
        <source>no tester found: plug the 2751K in, turn it on and select USB&gt;PC</source>
        <translation>aucun testeur trouvé : branchez le 2751K, allumez-le et choisissez USB&gt;PC</translation>
    </message>
    <message>
        <source>No data has been received! Select USB&gt;PC function in 2751K</source>
        <translation>Aucune donnée reçue ! Choisissez la fonction USB&gt;PC sur le 2751K</translation>
    </message>
    <message>
        <source>the tester sent a reply that could not be read: &quot;%1&quot;</source>
        <translation>le testeur a envoyé une réponse illisible : &quot;%1&quot;</translation>
    </message>
    <message>
        <source>interrupted before the reading was asked for; nothing was changed on the tester</source>
        <translation>interrompu avant la demande de lecture ; rien n&apos;a été modifié sur le testeur</translation>
    </message>
    <message>
        <source>No data available ! (the tester holds no such curve)</source>
        <translation>Aucune donnée disponible ! (le testeur n&apos;a pas cette courbe)</translation>
    </message>
    <message>
        <source>interrupted before the EEPROM dump was asked for; nothing was changed on the tester</source>
        <translation>interrompu avant la demande de vidage de l&apos;EEPROM ; rien n&apos;a été modifié sur le testeur</translation>
    </message>
    <message>
        <source>reading the EEPROM (addresses 0 to %1) ...</source>
        <translation>lecture de l&apos;EEPROM (adresses 0 à %1) ...</translation>
    </message>
    <message>
        <source> during the download (after sample %1 of %2)</source>
        <translation> pendant le téléchargement (après l&apos;échantillon %1 sur %2)</translation>
    </message>
    <message>
        <source> during the EEPROM dump</source>
        <translation> pendant le vidage de l&apos;EEPROM</translation>
    </message>
    <message>
        <source>the tester was unplugged%1; plug it in again and repeat</source>
        <translation>le testeur a été débranché%1 ; rebranchez-le et recommencez</translation>
    </message>
    <message>
        <source>flash: --kept takes a firmware version number (try &apos;vexa2751k flash --help&apos;)</source>
        <translation>flash : --kept attend un numéro de version du micrologiciel (essayez &apos;vexa2751k flash --help&apos;)</translation>
    </message>
    <message>
        <source>The history holds no limits for engine %1: the default limits apply.</source>
        <translation>L&apos;historique ne contient pas de limites pour le moteur %1 : les limites par défaut s&apos;appliquent.</translation>
    </message>
    <message>
        <source>the reading could not be kept in the test history (%1): %2 (%3)</source>
        <translation>la lecture n&apos;a pas pu être enregistrée dans l&apos;historique des tests (%1) : %2 (%3)</translation>
    </message>
    <message>
        <source>%1: %2 %</source>
        <translation>%1 : %2 %</translation>
    </message>
    <message>
        <source>%1: not measured</source>
        <translation>%1 : non mesuré</translation>
    </message>
    <message>
        <source>measures: lowest %1 bar (cylinder %2), highest %3 bar (cylinder %4), spread %5 bar</source>
        <translation>mesures : minimum %1 bar (cylindre %2), maximum %3 bar (cylindre %4), écart %5 bar</translation>
    </message>
    <message>
        <source>share of the highest: %1</source>
        <translation>part du plus haut : %1</translation>
    </message>
    <message>
        <source>measures: peak %1 %2 at sample %3, lowest %4 %2, mean %5 %2, stable level %6 %2 over %7 samples</source>
        <translation>mesures : pic %1 %2 à l&apos;échantillon %3, minimum %4 %2, moyenne %5 %2, niveau stable %6 %2 sur %7 échantillons</translation>
    </message>
    <message>
        <source>verdict: %1</source>
        <translation>verdict : %1</translation>
    </message>
    <message>
        <source>hint: %1</source>
        <translation>conseil : %1</translation>
    </message>
    <message>
        <source>%1: %2 (try &apos;vexa2751k %1 --help&apos;)</source>
        <translation>%1 : %2 (essayez &apos;vexa2751k %1 --help&apos;)</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 dépasse %2 caractères</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 est vide</translation>
    </message>
    <message>
        <source>--mileage takes whole kilometres from 0 to %1, not &apos;%2&apos;</source>
        <translation>--mileage attend des kilomètres entiers de 0 à %1, pas &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1: there is no test history here: HistoryDatabase is not set and %2 does not exist</source>
        <translation>%1 : aucun historique ici : HistoryDatabase n&apos;est pas réglé et %2 n&apos;existe pas</translation>
    </message>
    <message>
        <source>%1: the test history (%2) cannot be opened: %3 (%4)</source>
        <translation>%1 : impossible d&apos;ouvrir l&apos;historique (%2) : %3 (%4)</translation>
    </message>
    <message>
        <source>history: the tests cannot be listed: %1 (%2)</source>
        <translation>history : impossible de lister les tests : %1 (%2)</translation>
    </message>
    <message>
        <source>test %1 is left out: %2</source>
        <translation>le test %1 est omis : %2</translation>
    </message>
    <message>
        <source>history show: there is no test %1 in the history</source>
        <translation>history show : l&apos;historique ne contient pas de test %1</translation>
    </message>
    <message>
        <source>history show: test %1 cannot be read: %2 (%3)</source>
        <translation>history show : impossible de lire le test %1 : %2 (%3)</translation>
    </message>
    <message>
        <source>test %1: %2</source>
        <translation>test %1 : %2</translation>
    </message>
    <message>
        <source>taken: %1</source>
        <translation>effectué : %1</translation>
    </message>
    <message>
        <source>plate: %1</source>
        <translation>immatriculation : %1</translation>
    </message>
    <message>
        <source>VIN: %1</source>
        <translation>VIN : %1</translation>
    </message>
    <message>
        <source>make and model: %1</source>
        <translation>marque et modèle : %1</translation>
    </message>
    <message>
        <source>mileage: %1 km</source>
        <translation>kilométrage : %1 km</translation>
    </message>
    <message>
        <source>customer: %1</source>
        <translation>client : %1</translation>
    </message>
    <message>
        <source>engine code: %1</source>
        <translation>code moteur : %1</translation>
    </message>
    <message>
        <source>firmware: %1</source>
        <translation>firmware : %1</translation>
    </message>
    <message>
        <source>cylinder %1: %2 bar</source>
        <translation>cylindre %1 : %2 bar</translation>
    </message>
    <message>
        <source>notes: %1</source>
        <translation>notes : %1</translation>
    </message>
    <message>
        <source>history copy: --to takes a PostgreSQL address, postgresql://USER:PASSWORD@HOST:PORT/DATABASE (try &apos;vexa2751k history --help&apos;)</source>
        <translation>history copy : --to attend une adresse PostgreSQL, postgresql://UTILISATEUR:MOT_DE_PASSE@HÔTE:PORT/BASE (essayez &apos;vexa2751k history --help&apos;)</translation>
    </message>
    <message>
        <source>history copy: %1 is the history in use already</source>
        <translation>history copy : %1 est déjà l&apos;historique utilisé</translation>
    </message>
    <message>
        <source>history copy: %1: %2 (%3)</source>
        <translation>history copy : %1 : %2 (%3)</translation>
    </message>
    <message>
        <source>%1 cannot be opened for writing</source>
        <translation>impossible d&apos;ouvrir %1 en écriture</translation>
    </message>
    <message>
        <source>history copy: %1 already holds %2 tests: nothing was copied (give --merge to add these to them)</source>
        <translation>history copy : %1 contient déjà %2 tests : rien n&apos;a été copié (ajoutez --merge pour les y joindre)</translation>
    </message>
    <message>
        <source>the tests of %1 cannot be listed</source>
        <translation>impossible de lister les tests de %1</translation>
    </message>
    <message>
        <source>the engine limits cannot be read</source>
        <translation>impossible de lire les limites moteur</translation>
    </message>
    <message>
        <source>the limits of engine %1 cannot be copied</source>
        <translation>impossible de copier les limites du moteur %1</translation>
    </message>
    <message>
        <source>copying</source>
        <translation>copie</translation>
    </message>
    <message>
        <source>test %1</source>
        <translation>test %1</translation>
    </message>
    <message>
        <source>test %1 is not copied: %2</source>
        <translation>le test %1 n&apos;est pas copié : %2</translation>
    </message>
    <message>
        <source>test %1 cannot be copied (%2 of %3 are; run the same command with --merge to copy the rest)</source>
        <translation>impossible de copier le test %1 (%2 sur %3 le sont ; relancez la même commande avec --merge pour copier le reste)</translation>
    </message>
    <message>
        <source>the reference curves cannot be read</source>
        <translation>impossible de lire les courbes de référence</translation>
    </message>
    <message>
        <source>the reference of engine %1 cannot be copied</source>
        <translation>impossible de copier la référence du moteur %1</translation>
    </message>
    <message>
        <source>history copy: %1 holds %2 tests after the copy, not %3</source>
        <translation>history copy : après la copie, %1 contient %2 tests, et non %3</translation>
    </message>
    <message>
        <source>history copy: test %1 and its copy %2 in %3 differ%4</source>
        <translation>history copy : le test %1 et sa copie %2 dans %3 diffèrent%4</translation>
    </message>
    <message>
        <source>%1 tests were there already and were not copied again.</source>
        <translation>%1 tests y étaient déjà et n&apos;ont pas été recopiés.</translation>
    </message>
    <message>
        <source>To use it on this PC, write this line in the [Vexa_2751K] section of %1:</source>
        <translation>Pour l&apos;utiliser sur ce PC, écrivez cette ligne dans la section [Vexa_2751K] de %1 :</translation>
    </message>
    <message>
        <source>(with the password in place of ****)</source>
        <translation>(avec le mot de passe à la place de ****)</translation>
    </message>
    <message>
        <source>history copy: %1 damaged tests were not copied</source>
        <translation>history copy : %1 tests endommagés n&apos;ont pas été copiés</translation>
    </message>
    <message>
        <source>%1: %2 (try &apos;vexa2751k history --help&apos;)</source>
        <translation>%1 : %2 (essayez &apos;vexa2751k history --help&apos;)</translation>
    </message>
    <message>
        <source>one output only: --json, --csv or --pdf</source>
        <translation>une seule sortie : --json, --csv ou --pdf</translation>
    </message>
    <message>
        <source>unexpected argument (the address goes after --to)</source>
        <translation>argument inattendu (l&apos;adresse se place après --to)</translation>
    </message>
    <message>
        <source>--to is needed</source>
        <translation>--to est requis</translation>
    </message>
    <message>
        <source>which test? (its id)</source>
        <translation>quel test ? (son numéro)</translation>
    </message>
    <message>
        <source>one test only</source>
        <translation>un seul test</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a test id</source>
        <translation>&apos;%1&apos; n&apos;est pas un numéro de test</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--plate is empty</source>
        <translation>--plate est vide</translation>
    </message>
    <message>
        <source>unknown test &apos;%1&apos;: %2</source>
        <translation>test inconnu &apos;%1&apos; : %2</translation>
    </message>
    <message>
        <source>--layout goes with --pdf</source>
        <translation>--layout s&apos;emploie avec --pdf</translation>
    </message>
    <message>
        <source>unknown layout &apos;%1&apos;: standard or workshop</source>
        <translation>mise en page inconnue &apos;%1&apos; : standard ou workshop</translation>
    </message>
    <message>
        <source>no command given: devices, read, eeprom, flash, update or history (try &apos;vexa2751k --help&apos;)</source>
        <translation>aucune commande donnée : devices, read, eeprom, flash, update ou history (essayez &apos;vexa2751k --help&apos;)</translation>
    </message>
    <message>
        <source>the vehicles cannot be read</source>
        <translation>impossible de lire les véhicules</translation>
    </message>
    <message>
        <source>the vehicle %1 cannot be copied</source>
        <translation>impossible de copier le véhicule %1</translation>
    </message>
    <message>
        <source>history copy: the vehicle %1 and its copy in %2 differ</source>
        <translation>history copy : le véhicule %1 et sa copie dans %2 diffèrent</translation>
    </message>
    <message>
        <source>Copied %1 vehicles and %2 tests (%3 curves checked byte for byte), the limits of %4 engine codes and %5 reference curves to %6.</source>
        <translation>%1 véhicules et %2 tests copiés (%3 courbes vérifiées octet par octet), les limites de %4 codes moteur et %5 courbes de référence vers %6.</translation>
    </message>
</context>
<context>
    <name>vexa2751k help</name>
    <message>
        <source>Lists every Vexa 2751K present (USB 04d8:f394): its mode (normal, or bootloader for a
firmware update), its device node, and whether this user can open it. When it cannot be
opened, the line says why and gives the exact fix (usually the udev rule that ships with
the program).</source>
        <translation>Liste chaque Vexa 2751K présent (USB 04d8:f394) : son mode (normal, ou bootloader pour une mise
à jour du firmware), son nœud de périphérique et si cet utilisateur peut l&apos;ouvrir. Quand il ne
peut pas être ouvert, la ligne dit pourquoi et donne la solution exacte (en général la règle
udev livrée avec le programme).</translation>
    </message>
    <message>
        <source>Exit status: 0 when at least one tester can be used, 1 when none is present or none can
be opened, 2 on wrong usage.</source>
        <translation>Code de sortie : 0 si au moins un testeur est utilisable, 1 si aucun n&apos;est présent ou aucun ne
peut être ouvert, 2 en cas de mauvais usage.</translation>
    </message>
    <message>
        <source>Writes new firmware (an Intel HEX file such as Vexa2751K.hex) into the tester through its
USB bootloader, as the VexaFlash updater does:</source>
        <translation>Écrit un nouveau firmware (un fichier Intel HEX comme Vexa2751K.hex) dans le testeur par son
bootloader USB, comme le fait l&apos;outil de mise à jour VexaFlash :</translation>
    </message>
    <message>
        <source>FILE is loaded and checked first; a file VexaFlash would refuse is refused here too,
before anything is erased.</source>
        <translation>FILE est d&apos;abord chargé et vérifié ; un fichier que VexaFlash refuserait est refusé ici
aussi, avant que rien ne soit effacé.</translation>
    </message>
    <message>
        <source>Turn the tester off, then hold its power button until it starts in bootloader mode;
the command waits for it (60 seconds unless --wait says otherwise).</source>
        <translation>Éteignez le testeur, puis maintenez son bouton marche jusqu&apos;à ce qu&apos;il démarre en mode
bootloader ; la commande l&apos;attend (60 secondes, sauf si --wait en décide autrement).</translation>
    </message>
    <message>
        <source>The old program is erased and the new one written, with a progress bar on a
terminal (plain lines otherwise); the tester is reset and &quot;Update finished&quot; ends it.</source>
        <translation>L&apos;ancien programme est effacé et le nouveau écrit, avec une barre de progression dans un
terminal (des lignes simples sinon) ; le testeur est réinitialisé et &quot;Update finished&quot;
termine.</translation>
    </message>
    <message>
        <source>options:</source>
        <translation>options :</translation>
    </message>
    <message>
        <source>how long to wait for the tester in bootloader mode (default 60)</source>
        <translation>combien de temps attendre le testeur en mode bootloader (60 par défaut)</translation>
    </message>
    <message>
        <source>write firmware kept on this computer by an earlier update (the newest, or
VERSION, an older one on purpose), checked again against the maker&apos;s
signature: restores a tester left in bootloader mode without the server</source>
        <translation>écrit le firmware conservé sur cet ordinateur par une mise à jour
précédente (le plus récent, ou VERSION, un plus ancien exprès), vérifié de
nouveau avec la signature du fabricant : remet en état sans le serveur un
testeur resté en mode bootloader</translation>
    </message>
    <message>
        <source>the workstation&apos;s settings file, for the maker&apos;s key (default: the user&apos;s)</source>
        <translation>le fichier de réglages du poste, pour la clé du fabricant (par défaut :
celui de l&apos;utilisateur)</translation>
    </message>
    <message>
        <source>Ctrl+C stops at the tester&apos;s next report and says what state the tester is left in.
Exit status: 0 updated, 1 file refused, no tester or update failed, 2 wrong usage.</source>
        <translation>Ctrl+C arrête au prochain rapport du testeur et dit dans quel état le testeur reste.
Code de sortie : 0 mis à jour, 1 fichier refusé, aucun testeur ou échec de la mise à jour,
2 mauvais usage.</translation>
    </message>
    <message>
        <source>usage:</source>
        <translation>usage :</translation>
    </message>
    <message>
        <source>The test history the Vexa_2751K window keeps (the setting HistoryDatabase, or the default
file when it exists).</source>
        <translation>L&apos;historique des tests que tient la fenêtre Vexa_2751K (le réglage HistoryDatabase, ou le
fichier par défaut s&apos;il existe).</translation>
    </message>
    <message>
        <source>history lists the kept tests, newest first, one line each: id, date and time, test,
plate, customer, summary and verdict.</source>
        <translation>history liste les tests conservés, le plus récent d&apos;abord, une ligne chacun : id, date et
heure, test, immatriculation, client, résumé et verdict.</translation>
    </message>
    <message>
        <source>only the tests of this vehicle; case, spaces, dashes and accents do
not matter (&quot;1234bcd&quot; finds &quot;1234 BCD&quot;)</source>
        <translation>seulement les tests de ce véhicule ; majuscules, espaces, tirets et accents
n&apos;importent pas (&quot;1234bcd&quot; trouve &quot;1234 BCD&quot;)</translation>
    </message>
    <message>
        <source>only this test: petrol, diesel, hp, turbo, fsi or tdi</source>
        <translation>seulement ce test : petrol, diesel, hp, turbo, fsi ou tdi</translation>
    </message>
    <message>
        <source>the list as JSON on standard output</source>
        <translation>la liste en JSON sur la sortie standard</translation>
    </message>
    <message>
        <source>the listed tests with every value as CSV, as the window&apos;s &quot;Export&quot; writes them
(comma separated, point decimals)</source>
        <translation>les tests listés avec toutes leurs valeurs en CSV, comme les écrit
&quot;Exporter CSV&quot; dans la fenêtre (séparés par des virgules, décimales avec un
point)</translation>
    </message>
    <message>
        <source>history show ID gives one kept test: its details, values, measures and verdict (the one
made when it was kept).</source>
        <translation>history show ID donne un test conservé : ses détails, valeurs, mesures et verdict (celui
établi lors de sa conservation).</translation>
    </message>
    <message>
        <source>as JSON on standard output</source>
        <translation>en JSON sur la sortie standard</translation>
    </message>
    <message>
        <source>as CSV on standard output</source>
        <translation>en CSV sur la sortie standard</translation>
    </message>
    <message>
        <source>the one-page report, as the window&apos;s &quot;Report&quot; prints it</source>
        <translation>le rapport d&apos;une page, tel que l&apos;imprime &quot;Rapport&quot; dans la fenêtre</translation>
    </message>
    <message>
        <source>the report&apos;s layout: standard (the test&apos;s own page) or workshop (the
workshop&apos;s details, the vehicle, the values, the verdict and the chart);
the setting ReportLayout when not given</source>
        <translation>la mise en page du rapport : standard (la page propre du test) ou workshop
(les coordonnées de l&apos;atelier, le véhicule, les valeurs, le verdict et le
graphique) ; à défaut, le réglage ReportLayout</translation>
    </message>
    <message>
        <source>history copy copies every vehicle record and kept test (curves, verdicts, engine limits and
reference curves) into a PostgreSQL history, for a workshop whose PCs share one server.
It refuses a database that already holds tests, unless --merge is given: then the tests
there stay, the ones already copied are not copied again, and their engine limits and
references win. Afterwards the counts and every curve, byte for byte, are checked, and it
says the line to write in the settings file. The password is never shown.</source>
        <translation>history copy copie chaque fiche véhicule et chaque test conservé (courbes, verdicts, limites
moteur et courbes de référence) dans un historique PostgreSQL, pour un atelier dont les PC
partagent un serveur. Elle refuse une base qui contient déjà des tests, sauf avec --merge :
alors les tests présents restent, ceux déjà copiés ne sont pas recopiés, et leurs limites
moteur et références l&apos;emportent. Ensuite les nombres et chaque courbe, octet par octet, sont
vérifiés, et elle indique la ligne à écrire dans le fichier de réglages. Le mot de passe n&apos;est
jamais affiché.</translation>
    </message>
    <message>
        <source>the PostgreSQL history (as the setting HistoryDatabase takes it)</source>
        <translation>l&apos;historique PostgreSQL (tel que le réglage HistoryDatabase l&apos;accepte)</translation>
    </message>
    <message>
        <source>add to a database that already holds tests</source>
        <translation>ajouter à une base qui contient déjà des tests</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 no history, no such test, a refused target or a failed copy or
output, 2 wrong usage.</source>
        <translation>Code de sortie : 0 fait, 1 pas d&apos;historique, test inexistant, cible refusée ou échec de la
copie ou de la sortie, 2 mauvais usage.</translation>
    </message>
    <message>
        <source>Reads the test stored in the tester, exactly as &quot;Read data&quot; in the Vexa_2751K window: the
same requests, firmware check, time-outs and messages. TEST is one of</source>
        <translation>Lit le test enregistré dans le testeur, exactement comme &quot;Lire les données&quot; dans la fenêtre
Vexa_2751K : mêmes requêtes, contrôle du firmware, délais et messages. TEST est l&apos;un de</translation>
    </message>
    <message>
        <source>Select USB&gt;PC on the tester first.</source>
        <translation>Choisissez d&apos;abord USB&gt;PC sur le testeur.</translation>
    </message>
    <message>
        <source>A compression test prints the cylinder lines as the window logs them; a curve prints its
sample count and peak, with a progress bar on a terminal during the download (plain lines
on standard error otherwise). Its measures and verdict follow on standard error: one line
per finding (the rule, the measured value, the limit and where the limit comes from) and
the hints. The JSON output carries them as &quot;measures&quot; and &quot;verdict&quot;.</source>
        <translation>Un test de compression affiche les lignes des cylindres comme la fenêtre les journalise ; une
courbe affiche son nombre d&apos;échantillons et son pic, avec une barre de progression dans un
terminal pendant le téléchargement (des lignes simples sur la sortie d&apos;erreur sinon). Ses
mesures et son verdict suivent sur la sortie d&apos;erreur : une ligne par constat (la règle, la
valeur mesurée, la limite et d&apos;où vient la limite) et les conseils. La sortie JSON les porte
sous &quot;measures&quot; et &quot;verdict&quot;.</translation>
    </message>
    <message>
        <source>write the values as CSV (cylinder or sample number, value; point decimals)</source>
        <translation>écrit les valeurs en CSV (numéro de cylindre ou d&apos;échantillon, valeur ;
décimales avec un point)</translation>
    </message>
    <message>
        <source>print the result as JSON on standard output instead of text</source>
        <translation>affiche le résultat en JSON sur la sortie standard au lieu du texte</translation>
    </message>
    <message>
        <source>write the one-page report as the window&apos;s &quot;Report&quot; prints it</source>
        <translation>écrit le rapport d&apos;une page tel que l&apos;imprime &quot;Rapport&quot; dans la fenêtre</translation>
    </message>
    <message>
        <source>judge with the limits and reference the test history holds for this
engine code (the defaults where it holds none); kept with the reading</source>
        <translation>juge avec les limites et la référence que l&apos;historique tient pour ce code
moteur (les valeurs par défaut s&apos;il n&apos;en a pas) ; conservé avec la lecture</translation>
    </message>
    <message>
        <source>append every log line (the tester&apos;s replies included) to FILE</source>
        <translation>ajoute chaque ligne du journal (réponses du testeur comprises) à FILE</translation>
    </message>
    <message>
        <source>keep the reading with this vehicle (its registration plate)</source>
        <translation>conserve la lecture avec ce véhicule (son immatriculation)</translation>
    </message>
    <message>
        <source>the vehicle&apos;s VIN</source>
        <translation>le numéro de série (VIN) du véhicule</translation>
    </message>
    <message>
        <source>the customer&apos;s name</source>
        <translation>le nom du client</translation>
    </message>
    <message>
        <source>the mileage at this test, whole kilometres
(texts up to 200 characters; see &apos;vexa2751k history --help&apos;)</source>
        <translation>le kilométrage lors de ce test, en kilomètres entiers (textes jusqu&apos;à 200
caractères ; voir &apos;vexa2751k history --help&apos;)</translation>
    </message>
    <message>
        <source>Ctrl+C during a curve download stops it at the tester&apos;s next report.
Exit status (about the reading, never the verdict): 0 read, 1 no tester, no reply, no data, refused by the firmware or
interrupted, 2 wrong usage.</source>
        <translation>Ctrl+C pendant le téléchargement d&apos;une courbe l&apos;arrête au prochain rapport du testeur.
Code de sortie (sur la lecture, jamais sur le verdict) : 0 lu, 1 aucun testeur, pas de
réponse, pas de données, refusé par le firmware ou interrompu, 2 mauvais usage.</translation>
    </message>
    <message>
        <source>Service dump of the tester&apos;s EEPROM, as &quot;Read EEPROM&quot; in the window: addresses 0 to 2200,
one line each (&quot;17 =   255&quot;), 2,201 lines on standard output or in FILE.</source>
        <translation>Vidage de service de l&apos;EEPROM du testeur, comme &quot;Lire l&apos;EEPROM&quot; dans la fenêtre : adresses 0
à 2200, une ligne chacune (&quot;17 =   255&quot;), 2201 lignes sur la sortie standard ou dans FILE.</translation>
    </message>
    <message>
        <source>write the lines to FILE instead of standard output</source>
        <translation>écrit les lignes dans FILE au lieu de la sortie standard</translation>
    </message>
    <message>
        <source>Ctrl+C stops the dump at the tester&apos;s next report.
Exit status: 0 dumped, 1 no tester, no reply or interrupted, 2 wrong usage.</source>
        <translation>Ctrl+C arrête le vidage au prochain rapport du testeur.
Code de sortie : 0 vidé, 1 aucun testeur, pas de réponse ou interrompu, 2 mauvais usage.</translation>
    </message>
    <message>
        <source>The Vexa 2751K pressure tester from the command line, built on the same code as the
Vexa_2751K window and the VexaFlash updater.</source>
        <translation>Le testeur de pression Vexa 2751K en ligne de commande, bâti sur le même code que la
fenêtre Vexa_2751K et l&apos;outil de mise à jour VexaFlash.</translation>
    </message>
    <message>
        <source>commands:</source>
        <translation>commandes :</translation>
    </message>
    <message>
        <source>list the testers present, their mode and whether they can be opened</source>
        <translation>liste les testeurs présents, leur mode et s&apos;ils peuvent être ouverts</translation>
    </message>
    <message>
        <source>read a test from the tester: petrol, diesel, hp, turbo, fsi or tdi</source>
        <translation>lit un test du testeur : petrol, diesel, hp, turbo, fsi ou tdi</translation>
    </message>
    <message>
        <source>service dump of the tester&apos;s EEPROM (2,201 lines)</source>
        <translation>vidage de service de l&apos;EEPROM du testeur (2201 lignes)</translation>
    </message>
    <message>
        <source>write new firmware (Intel HEX) through the tester&apos;s bootloader</source>
        <translation>écrit un nouveau firmware (Intel HEX) par le bootloader du testeur</translation>
    </message>
    <message>
        <source>what is newer on the update server or in a folder; update from a folder</source>
        <translation>ce qui est plus récent sur le serveur ou dans un dossier ; mise
à jour depuis un dossier</translation>
    </message>
    <message>
        <source>the kept tests, newest first (of one vehicle)</source>
        <translation>les tests conservés, le plus récent d&apos;abord (d&apos;un véhicule)</translation>
    </message>
    <message>
        <source>one kept test: details, values, verdict; as JSON, CSV or PDF</source>
        <translation>un test conservé : détails, valeurs, verdict ; en JSON, CSV ou
PDF</translation>
    </message>
    <message>
        <source>copy the history onto a shared PostgreSQL server</source>
        <translation>copie l&apos;historique sur un serveur PostgreSQL partagé</translation>
    </message>
    <message>
        <source>this text; &apos;vexa2751k COMMAND --help&apos; describes one command</source>
        <translation>ce texte ; &apos;vexa2751k COMMAND --help&apos; décrit une commande</translation>
    </message>
    <message>
        <source>print the program&apos;s name and version</source>
        <translation>affiche le nom et la version du programme</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 refused input or failed operation, 2 wrong usage.
Errors go to standard error as one line. Ctrl+C stops a download or a flash at the
tester&apos;s next report and says what state the tester is in.
The environment variable VEXA_HID_SOCKET_DIR selects emulated testers (see the README).</source>
        <translation>Code de sortie : 0 succès, 1 entrée refusée ou opération échouée, 2 mauvais usage.
Les erreurs vont sur la sortie d&apos;erreur en une ligne. Ctrl+C arrête un téléchargement ou une
programmation au prochain rapport du testeur et dit dans quel état est le testeur.
La variable d&apos;environnement VEXA_HID_SOCKET_DIR choisit des testeurs émulés (voir le README).</translation>
    </message>
    <message>
        <source>say what the update server (or, with --from, the folder) offers that is
newer, and change nothing</source>
        <translation>dit ce que le serveur de mise à jour (ou, avec --from, le dossier) propose
de plus récent, sans rien changer</translation>
    </message>
    <message>
        <source>take the update from DIR, a folder (a USB stick, say) holding the files the
server offers: version.ini, Vexa_2751K, VexaFlash, Vexa2751K.hex and their
.minisig signatures. Every file gets the checks of the online update (the
maker&apos;s signature bound to its name and version, its size, newer only).
A newer program is put in place as the window does when it ends; newer
firmware is kept in the user&apos;s data folder for &apos;vexa2751k flash --kept&apos;.</source>
        <translation>prend la mise à jour dans DIR, un dossier (une clé USB, par exemple)
contenant les fichiers que propose le serveur : version.ini, Vexa_2751K,
VexaFlash, Vexa2751K.hex et leurs signatures .minisig. Chaque fichier passe
les contrôles de la mise à jour en ligne (la signature du fabricant liée à
son nom et sa version, sa taille, plus récent seulement). Un programme plus
récent est mis en place comme le fait la fenêtre à sa fermeture ; un
firmware plus récent est conservé dans le dossier de données de
l&apos;utilisateur pour &apos;vexa2751k flash --kept&apos;.</translation>
    </message>
    <message>
        <source>put the previous program (Vexa_2751K_old, checked against the signature kept
when it was replaced) back in place; the version left is not fetched again
by the automatic update. An installed package goes back with the package
manager instead, as the message says.</source>
        <translation>remet en place le programme précédent (Vexa_2751K_old, vérifié avec la
signature conservée lors de son remplacement) ; la version quittée n&apos;est
pas retéléchargée par la mise à jour automatique. Un paquet installé
revient en arrière avec le gestionnaire de paquets, comme le dit le
message.</translation>
    </message>
    <message>
        <source>the workstation&apos;s settings file (default: the user&apos;s)</source>
        <translation>le fichier de réglages du poste (par défaut : celui de l&apos;utilisateur)</translation>
    </message>
    <message>
        <source>append the update&apos;s log lines to FILE</source>
        <translation>ajoute les lignes du journal de la mise à jour à FILE</translation>
    </message>
    <message>
        <source>What changes (or would change) goes to standard output, one line each; a refused file is an
error line. Exit status: 0 done or nothing newer, 1 a file refused or a change that cannot be
made, 2 wrong usage.</source>
        <translation>Ce qui change (ou changerait) va sur la sortie standard, une ligne chacun ; un fichier refusé
est une ligne d&apos;erreur. Code de sortie : 0 fait ou rien de plus récent, 1 un fichier refusé ou
un changement impossible, 2 mauvais usage.</translation>
    </message>
</context>
<context>
    <name>vexa::history::HistoryBackup</name>
    <message>
        <source>there is no history file to copy yet.</source>
        <translation>il n&apos;y a pas encore de fichier d&apos;historique à copier.</translation>
    </message>
    <message>
        <source>the copy cannot be written in that folder.</source>
        <translation>la copie ne peut pas être écrite dans ce dossier.</translation>
    </message>
    <message>
        <source>the copy could not be written completely.</source>
        <translation>la copie n&apos;a pas pu être écrite entièrement.</translation>
    </message>
    <message>
        <source>the file is not a copy of a test history.</source>
        <translation>le fichier n&apos;est pas une copie d&apos;un historique de tests.</translation>
    </message>
    <message>
        <source>the file could not be found.</source>
        <translation>le fichier est introuvable.</translation>
    </message>
    <message>
        <source>the copy is damaged.</source>
        <translation>la copie est endommagée.</translation>
    </message>
    <message>
        <source>the copy was made by a newer version of this program.</source>
        <translation>la copie a été faite par une version plus récente de ce programme.</translation>
    </message>
    <message>
        <source>test %1 of the copy cannot be read.</source>
        <translation>le test %1 de la copie est illisible.</translation>
    </message>
    <message>
        <source>the history&apos;s folder takes no changes.</source>
        <translation>le dossier de l&apos;historique n&apos;accepte aucune modification.</translation>
    </message>
    <message>
        <source>the restored history did not hold every test of the copy.</source>
        <translation>l&apos;historique restauré ne contient pas tous les tests de la copie.</translation>
    </message>
    <message>
        <source>the folder of the daily copies cannot be made.</source>
        <translation>le dossier des copies quotidiennes ne peut pas être créé.</translation>
    </message>
    <message>
        <source>the check of the copy was cancelled.</source>
        <translation>la vérification de la copie a été annulée.</translation>
    </message>
</context>
<context>
    <name>vexa::history::HistoryModel</name>
    <message>
        <source>unknown date</source>
        <translation>date inconnue</translation>
    </message>
    <message>
        <source>unknown test</source>
        <translation>test inconnu</translation>
    </message>
</context>
<context>
    <name>vexa::history::HistoryStore</name>
    <message>
        <source>its kind of test is not known</source>
        <translation>son type de test est inconnu</translation>
    </message>
    <message>
        <source>its date is impossible</source>
        <translation>sa date est impossible</translation>
    </message>
    <message>
        <source>a cylinder&apos;s value is beyond what a tester sends</source>
        <translation>la valeur d&apos;un cylindre dépasse ce qu&apos;envoie un testeur</translation>
    </message>
    <message>
        <source>its number of samples is impossible</source>
        <translation>son nombre d&apos;échantillons est impossible</translation>
    </message>
    <message>
        <source>the test is damaged: %1.</source>
        <translation>le test est endommagé : %1.</translation>
    </message>
    <message>
        <source>its peak is beyond what a tester sends</source>
        <translation>son pic dépasse ce qu&apos;envoie un testeur</translation>
    </message>
    <message>
        <source>its curve is missing</source>
        <translation>sa courbe manque</translation>
    </message>
    <message>
        <source>its curve does not match its number of samples</source>
        <translation>sa courbe ne correspond pas à son nombre d&apos;échantillons</translation>
    </message>
    <message>
        <source>a sample is beyond what a tester sends</source>
        <translation>un échantillon dépasse ce qu&apos;envoie un testeur</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>endommagé : %1</translation>
    </message>
    <message>
        <source>the history&apos;s database could not be reached.</source>
        <translation>la base de données de l&apos;historique est injoignable.</translation>
    </message>
    <message>
        <source>the history is in use by another program and could not be written in time.</source>
        <translation>l&apos;historique est utilisé par un autre programme et n&apos;a pas pu être écrit à temps.</translation>
    </message>
    <message>
        <source>the history can only be read (its file or its server takes no changes).</source>
        <translation>l&apos;historique est en lecture seule (son fichier ou son serveur n&apos;accepte aucune modification).</translation>
    </message>
    <message>
        <source>there is no room left for the history.</source>
        <translation>il ne reste plus de place pour l&apos;historique.</translation>
    </message>
    <message>
        <source>the history&apos;s database is damaged.</source>
        <translation>la base de données de l&apos;historique est endommagée.</translation>
    </message>
    <message>
        <source>the history was made by a newer version of this program, so it is only shown, not changed.</source>
        <translation>l&apos;historique a été créé par une version plus récente de ce programme : il est seulement affiché, pas modifié.</translation>
    </message>
    <message>
        <source>the history&apos;s database reported a fault.</source>
        <translation>la base de données de l&apos;historique a signalé une erreur.</translation>
    </message>
    <message>
        <source>limits need an engine code.</source>
        <translation>les limites exigent un code moteur.</translation>
    </message>
    <message>
        <source>that test is not in the history.</source>
        <translation>ce test n&apos;est pas dans l&apos;historique.</translation>
    </message>
    <message>
        <source>only a kept curve can be a reference.</source>
        <translation>seule une courbe enregistrée peut servir de référence.</translation>
    </message>
    <message>
        <source>a reference needs the vehicle&apos;s engine code.</source>
        <translation>une référence exige le code moteur du véhicule.</translation>
    </message>
    <message>
        <source>a vehicle needs a plate or a VIN.</source>
        <translation>un véhicule doit avoir une immatriculation ou un VIN.</translation>
    </message>
    <message>
        <source>another vehicle has the plate %1.</source>
        <translation>un autre véhicule a déjà l&apos;immatriculation %1.</translation>
    </message>
    <message>
        <source>that vehicle is not in the history.</source>
        <translation>ce véhicule n&apos;est pas dans l&apos;historique.</translation>
    </message>
    <message>
        <source>the history&apos;s database server could not be verified: its certificate does not match the server&apos;s name or the CA certificate (sslmode and sslrootcert in HistoryDatabase).</source>
        <translation>le serveur de la base de données de l&apos;historique n&apos;a pas pu être vérifié : son certificat ne correspond pas au nom du serveur ou au certificat de l&apos;autorité (sslmode et sslrootcert dans HistoryDatabase).</translation>
    </message>
    <message>
        <source>another vehicle without a plate has the VIN %1.</source>
        <translation>un autre véhicule sans immatriculation a le VIN %1.</translation>
    </message>
</context>
<context>
    <name>vexa::measurements</name>
    <message>
        <source>%1: the lowest peak is above the highest.</source>
        <translation>%1 : le pic minimum est supérieur au maximum.</translation>
    </message>
    <message>
        <source>%1: the lowest stable level is above the highest.</source>
        <translation>%1 : le niveau stable minimum est supérieur au maximum.</translation>
    </message>
</context>
<context>
    <name>vexa::measurements::CurveChart</name>
    <message>
        <source>Drag a frame from top left to bottom right to zoom in.
Double-click, right-click or press Esc to see the whole curve again.</source>
        <translation>Tracez un cadre du coin supérieur gauche vers le coin inférieur droit pour zoomer.
Double-cliquez, cliquez droit ou appuyez sur Échap pour revoir toute la courbe.</translation>
    </message>
    <message>
        <source>Sample %1: %2</source>
        <translation>Échantillon %1 : %2</translation>
    </message>
    <message>
        <source>Peak %1</source>
        <translation>Pic %1</translation>
    </message>
</context>
<context>
    <name>vexa::reports::OutputOptionsDialog</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Long side</source>
        <translation>Bord long</translation>
    </message>
    <message>
        <source>Short side</source>
        <translation>Bord court</translation>
    </message>
    <message>
        <source>Send report to</source>
        <translation>Envoyer le rapport vers</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Default printer</source>
        <translation>Imprimante par défaut</translation>
    </message>
    <message>
        <source>Preview Setup</source>
        <translation>Réglage de l&apos;aperçu</translation>
    </message>
    <message>
        <source>Zoom (%):</source>
        <translation>Zoom (%) :</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>&amp;Aperçu</translation>
    </message>
    <message>
        <source>P&amp;rinter</source>
        <translation>&amp;Imprimante</translation>
    </message>
    <message>
        <source>Printer &amp;Setup...</source>
        <translation>&amp;Configuration de l&apos;imprimante...</translation>
    </message>
    <message>
        <source>&amp;Copies:</source>
        <translation>C&amp;opies :</translation>
    </message>
    <message>
        <source>C&amp;ollate</source>
        <translation>Ass&amp;embler</translation>
    </message>
    <message>
        <source>&amp;Duplex:</source>
        <translation>&amp;Recto verso :</translation>
    </message>
    <message>
        <source>Preview Se&amp;tup...</source>
        <translation>Ré&amp;glage de l&apos;aperçu...</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Standard report</source>
        <translation>Rapport standard</translation>
    </message>
    <message>
        <source>Workshop report</source>
        <translation>Rapport de l&apos;atelier</translation>
    </message>
    <message>
        <source>&amp;Layout:</source>
        <translation>&amp;Mise en page :</translation>
    </message>
</context>
<context>
    <name>vexa::reports::ReportPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Enregistrer...</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Whole page</source>
        <translation>Page entière</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Enregistrer le rapport</translation>
    </message>
</context>
<context>
    <name>vexa::session::TesterSession</name>
    <message>
        <source>the tester did not answer for %1 seconds</source>
        <translation>le testeur n&apos;a pas répondu pendant %1 secondes</translation>
    </message>
    <message>
        <source>for %1 seconds the tester sent only replies that could not be used (%2, the last: %3)</source>
        <translation>pendant %1 secondes, le testeur n&apos;a envoyé que des réponses inutilisables (%2, la dernière : %3)</translation>
    </message>
    <message>
        <source>1 reply</source>
        <translation>1 réponse</translation>
    </message>
    <message>
        <source>%1 replies</source>
        <translation>%1 réponses</translation>
    </message>
</context>
<context>
    <name>vexa::settings</name>
    <message>
        <source>No keyring of the desktop answered, so the passwords stay in the settings file &quot;%1&quot;, which only your user can read.

When a keyring (such as GNOME Keyring) runs, they move into it at the next start.</source>
        <translation>Aucun trousseau de clés du bureau n&apos;a répondu : les mots de passe restent donc dans le fichier de réglages « %1 », que seul votre utilisateur peut lire.

Quand un trousseau (par exemple GNOME Keyring) fonctionne, ils y sont déplacés au prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>vexa::update::KeptFirmware</name>
    <message>
        <source>no firmware is kept</source>
        <translation>aucun micrologiciel n&apos;est conservé</translation>
    </message>
    <message>
        <source>no firmware %1 is kept</source>
        <translation>aucun micrologiciel %1 n&apos;est conservé</translation>
    </message>
    <message>
        <source>the kept firmware %1 could not be verified (%2)</source>
        <translation>le micrologiciel conservé %1 n&apos;a pas pu être vérifié (%2)</translation>
    </message>
</context>
<context>
    <name>vexa::update::UpdateSource</name>
    <message>
        <source>the signature file is missing in the folder</source>
        <translation>le fichier de signature manque dans le dossier</translation>
    </message>
    <message>
        <source>the signature file is not one</source>
        <translation>le fichier de signature n&apos;en est pas une</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>larger than its limit of %1 bytes</source>
        <translation>plus grand que sa limite de %1 octets</translation>
    </message>
    <message>
        <source>cannot store %1</source>
        <translation>impossible d&apos;enregistrer %1</translation>
    </message>
</context>
<context>
    <name>vexa::update::Updater</name>
    <message>
        <source>Transfer timed out</source>
        <translation>Délai de transfert dépassé</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be verified (%2) and has been deleted.</source>
        <translation>Le fichier &quot;%1&quot; n&apos;a pas pu être vérifié (%2) et a été supprimé.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be verified (%2); it could not be deleted and is not used.</source>
        <translation>Le fichier &quot;%1&quot; n&apos;a pas pu être vérifié (%2) ; il n&apos;a pas pu être supprimé et n&apos;est pas utilisé.</translation>
    </message>
    <message>
        <source>The update server could not be reached over a verified encrypted connection (TLS): %1.
Nothing was downloaded.</source>
        <translation>Le serveur de mise à jour n&apos;a pas pu être joint par une connexion chiffrée vérifiée (TLS) : %1.
Rien n&apos;a été téléchargé.</translation>
    </message>
    <message>
        <source>Version %1 of Vexa_2751K is available, but this program cannot update itself: its folder &quot;%2&quot; cannot be written.

If the program was installed as a package, install the newer package (with your system&apos;s package manager or software centre). Otherwise ask whoever installed it to put the new version in place.</source>
        <translation>La version %1 de Vexa_2751K est disponible, mais ce programme ne peut pas se mettre à jour lui-même : son dossier &quot;%2&quot; n&apos;est pas accessible en écriture.

Si le programme a été installé sous forme de paquet, installez le paquet plus récent (avec le gestionnaire de paquets ou la logithèque du système). Sinon, demandez à la personne qui l&apos;a installé de mettre la nouvelle version en place.</translation>
    </message>
    <message>
        <source>New firmware for 2751K has been found,<byte value="xd"/>
press OK to update.</source>
        <translation>Un nouveau micrologiciel pour le 2751K a été trouvé,<byte value="xd"/>
appuyez sur OK pour mettre à jour.</translation>
    </message>
    <message>
        <source>This program was installed as a package: its folder &quot;%1&quot; cannot be written. Go back to the previous version with your system&apos;s package manager (for example: sudo apt-get install vexa-2751k=VERSION).</source>
        <translation>Ce programme a été installé en tant que paquet : son dossier &quot;%1&quot; n&apos;est pas accessible en écriture. Revenez à la version précédente avec le gestionnaire de paquets du système (par exemple : sudo apt-get install vexa-2751k=VERSION).</translation>
    </message>
    <message>
        <source>There is no previous version (%1) in &quot;%2&quot;.</source>
        <translation>Il n&apos;y a pas de version précédente (%1) dans &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The previous version has no kept signature, so it cannot be checked; it is not put back.</source>
        <translation>La version précédente n&apos;a pas de signature conservée, elle ne peut donc pas être vérifiée ; elle n&apos;est pas remise en place.</translation>
    </message>
    <message>
        <source>The previous version does not match its kept signature (%1); it is not put back.</source>
        <translation>La version précédente ne correspond pas à sa signature conservée (%1) ; elle n&apos;est pas remise en place.</translation>
    </message>
    <message>
        <source>Version %1 of Vexa_2751K is put back when the program ends.</source>
        <translation>La version %1 de Vexa_2751K est remise en place à la fermeture du programme.</translation>
    </message>
    <message>
        <source>First keep a copy of the tester&apos;s EEPROM</source>
        <translation>Garder d&apos;abord une copie de l&apos;EEPROM du testeur</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Mise à jour du firmware</translation>
    </message>
    <message>
        <source>The tester&apos;s EEPROM could not be read and kept, so its state before the update is not on record.

Update the firmware anyway?</source>
        <translation>L&apos;EEPROM du testeur n&apos;a pas pu être lue et conservée : son état avant la mise à jour n&apos;est donc pas enregistré.

Mettre quand même le firmware à jour ?</translation>
    </message>
</context>
</TS>
