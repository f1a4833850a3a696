<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>BtnIcon</name>
    <message>
        <location filename="../qml/components/basic/BtnIcon.qml" line="24"/>
        <source>play</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTextField</name>
    <message>
        <location filename="../qml/components/basic/CTextField.qml" line="20"/>
        <source>请输入</source>
        <translation>Please enter</translation>
    </message>
</context>
<context>
    <name>CmdComboBox</name>
    <message>
        <location filename="../qml/components/udf/CmdComboBox.qml" line="10"/>
        <source>Command</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CmdInput</name>
    <message>
        <location filename="../qml/components/udf/CmdInput.qml" line="11"/>
        <source>Command</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GlobalConfig</name>
    <message>
        <location filename="../qml/components/GlobalConfig.qml" line="238"/>
        <source>深色</source>
        <translation>Dark</translation>
    </message>
    <message>
        <location filename="../qml/components/GlobalConfig.qml" line="435"/>
        <source>浅色</source>
        <translation>Light</translation>
    </message>
</context>
<context>
    <name>HandButton</name>
    <message>
        <location filename="../qml/components/basic/hand/HandButton.qml" line="49"/>
        <source>Button</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HandButtonGrey</name>
    <message>
        <location filename="../qml/components/basic/hand/HandButtonGrey.qml" line="6"/>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HandSwitch</name>
    <message>
        <location filename="../qml/components/basic/hand/HandSwitch.qml" line="52"/>
        <source>TEXT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LabInputDir</name>
    <message>
        <location filename="../qml/components/udf/LabInputDir.qml" line="59"/>
        <source>浏览</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LabLab</name>
    <message>
        <location filename="../qml/components/basic/LabLab.qml" line="19"/>
        <source>Lab1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/components/basic/LabLab.qml" line="25"/>
        <source>Lab2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LabLabSpin</name>
    <message>
        <location filename="../qml/components/udf/LabLabSpin.qml" line="25"/>
        <source>长杆</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/components/udf/LabLabSpin.qml" line="31"/>
        <source> </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OtherBtn</name>
    <message>
        <location filename="../qml/components/basic/button/OtherBtn.qml" line="5"/>
        <source>回到原点</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunBtn</name>
    <message>
        <location filename="../qml/components/basic/button/RunBtn.qml" line="4"/>
        <source>导出数据</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TxtDetail</name>
    <message>
        <location filename="../qml/components/basic/TxtDetail.qml" line="10"/>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/components/basic/TxtDetail.qml" line="11"/>
        <source>°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/components/basic/TxtDetail.qml" line="12"/>
        <source>角度</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UdfSwitch</name>
    <message>
        <location filename="../qml/components/udf/UdfSwitch.qml" line="66"/>
        <source>TEXT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdownTxt</name>
    <message>
        <location filename="../qml/components/basic/UpdownTxt.qml" line="11"/>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WarnBtn</name>
    <message>
        <location filename="../qml/components/basic/button/WarnBtn.qml" line="4"/>
        <source>清空数据</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../qml/main.qml" line="9"/>
        <location filename="../qml/main.qml" line="13"/>
        <source>泽蒙上位机枢工台</source>
        <translation>ZemHub Console</translation>
    </message>
</context>
</TS>
