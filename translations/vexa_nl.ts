<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Compression</name>
    <message>
        <source>Cylinder # %1: %2 Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyl # %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceAccess</name>
    <message>
        <source>can be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>impossible report length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then unplug the tester and plug it in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The udev rule %1 is installed but was not in force when the tester was plugged in. Run:
    %2
%3
If it still fails, log in at the computer itself (the rule lets the local user open the tester).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The package installs the rule as %1; in the program&apos;s source tree it is %2 (run the command in the folder that holds it).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rule is %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linux lets only the administrator open the tester until the udev rule that comes with the program is installed. %1 Run:
    %2
%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program holds the tester: close it (the updater VexaFlash, or a second copy of this program).
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tester left while it was being opened. Plug it in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device says its reports are longer than a USB HID report can be: it is not a working 2751K tester and is not used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unplug the tester and plug it in again. If it happens again, try another USB port or cable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was found but cannot be opened: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FlashSequence</name>
    <message>
        <source>the tester did not answer in time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the connection to the tester was lost during the update</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryForm</name>
    <message>
        <source>no vehicle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select two or more tests of one sort: compression tests, or curves of one kind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compression (bar)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure curves (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search plate, customer, notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history cannot be shown: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown read-only: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared history on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This test cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is gone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 (tester firmware %3, program %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Compression analysis&lt;/b&gt; (each cylinder against the highest; below %1 % is flagged)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyl # %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vehicle details could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be opened.<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be saved.<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the report as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tests could not be exported to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the selected tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart could not be saved as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the chart as PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the chart as SVG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this test and its vehicle details for good?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete these %1 tests and their vehicle details for good?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tests could not be deleted: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registration &amp;plate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;VIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Make and model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M&amp;ileage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ustomer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xport CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save PN&amp;G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ave SVG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;elete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>Date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeptTest</name>
    <message>
        <source>lowest %1 bar (cyl %2), highest %3 bar (cyl %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>peak %1 %2, %3 samples</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportSettings</name>
    <message>
        <source>Output Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generating page %p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing page %p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adobe Acrobat (PDF)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportSystem</name>
    <message>
        <source>The report could not be saved.<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be generated:<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not available.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportTemplate</name>
    <message>
        <source>COMPRESSION TEST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HIGH PRESSURE COMMON RAIL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Vexa 2751K pressure tester</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read EEPROM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress...[%d%%]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2751K connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for device ....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2751K in bootloader mode (left to the updater)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2751K found but cannot be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The 2751K tester</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tester sent a reply that could not be read.<byte value="xd"/>
Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No data has been received!<byte value="xd"/>
Select USB&gt;PC function in 2751K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept tests (Ctrl+H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This reading could not be kept in the test history: %1<byte value="xd"/>
It can still be reported and printed as usual.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option not available, 2751K firmware must be updated to enable this function.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No data available !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The curve download has stopped: %1.<byte value="xd"/>
Select USB&gt;PC function in 2751K and read the data again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be opened.<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be saved.<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H&amp;ome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Read data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPrincipal</name>
    <message>
        <source>2751K software updater</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The 2751K tester in bootloader mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the firmware file cannot be used (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update failed: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestKind</name>
    <message>
        <source>Petrol Compression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diesel Compression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High pressure common rail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common rail high pressure (Bar)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turbo pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turbo pressure (mBar)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TURBO PRESSURE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FSI Pressure (Bar)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FSI PRESSURE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TDI Pressure (Bar)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TDI PRESSURE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vexa2751k</name>
    <message>
        <source>%1 belongs to another build</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is neither in %2 nor in %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read: PDF reports cannot be made: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to standard output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 needs a value (try &apos;vexa2751k %1 --help&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 given twice (try &apos;vexa2751k %1 --help&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: unknown option %2 (try &apos;vexa2751k %1 --help&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>devices: unexpected argument &apos;%1&apos; (try &apos;vexa2751k devices --help&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  %2  &quot;%3&quot;  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>can be opened (ready for &apos;vexa2751k flash FILE&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>can be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be opened: %1; fix: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no Vexa 2751K found (USB 04d8:f394, %1 devices): plug the tester in and turn it on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 found, none can be opened by this user (see above)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 tester</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 testers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopping at the tester&apos;s next report ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>interrupted before the tester was found; nothing was written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update failed: %1.%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flash: give one firmware file (try &apos;vexa2751k flash --help&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flash: --wait takes a number of seconds from 1 to 86400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: refused: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept in the test history as test %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning: the reading could not be kept in the test history (%1): %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>six cylinders in </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pressure curve in </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (firmware %1 or later)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open the log file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read: which test? </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read: one test only (try &apos;vexa2751k read --help&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read: unknown test &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 samples, peak %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eeprom: unexpected argument &apos;%1&apos; (try &apos;vexa2751k eeprom --help&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no command given: devices, read, eeprom or flash (try &apos;vexa2751k --help&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos; (try &apos;vexa2751k --help&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the tester at %1 cannot be opened: %2; fix: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no tester found: plug the 2751K in, turn it on and select USB&gt;PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No data has been received! Select USB&gt;PC function in 2751K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the tester sent a reply that could not be read: &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>interrupted before the reading was asked for; nothing was changed on the tester</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No data available ! (the tester holds no such curve)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>interrupted before the EEPROM dump was asked for; nothing was changed on the tester</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reading the EEPROM (addresses 0 to %1) ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> during the download (after sample %1 of %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> during the EEPROM dump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the tester was unplugged%1; plug it in again and repeat</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vexa::reports::OutputOptionsDialog</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send report to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom (%):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;rinter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer &amp;Setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copies:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ollate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Duplex:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Se&amp;tup...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vexa::reports::ReportPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vexa::session::TesterSession</name>
    <message>
        <source>the tester did not answer for %1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for %1 seconds the tester sent only replies that could not be used (%2, the last: %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 reply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 replies</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vexa::update::Updater</name>
    <message>
        <source>Transfer timed out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be verified (%2) and has been deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be verified (%2); it could not be deleted and is not used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update server could not be reached over a verified encrypted connection (TLS): %1.
Nothing was downloaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1 of Vexa_2751K is available, but this program cannot update itself: its folder &quot;%2&quot; cannot be written.

If the program was installed as a package, install the newer package (with your system&apos;s package manager or software centre). Otherwise ask whoever installed it to put the new version in place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New firmware for 2751K has been found,<byte value="xd"/>
press OK to update.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
