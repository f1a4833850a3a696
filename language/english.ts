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
    <name>CTitleBar</name>
    <message>
        <location filename="../qml/components/CTitleBar.qml" line="133"/>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location filename="../qml/components/CTitleBar.qml" line="140"/>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <location filename="../qml/components/CTitleBar.qml" line="148"/>
        <source>帮助手册</source>
        <translation>Help manual</translation>
    </message>
</context>
<context>
    <name>CWindow</name>
    <message>
        <location filename="../qml/components/basic/CWindow.qml" line="142"/>
        <source>关闭后数据采集将会停止并且清空，请确定是否关闭!</source>
        <translation>Closing stops the data collection and clears its data. Close anyway?</translation>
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
    <name>ContentPage</name>
    <message>
        <location filename="../qml/contents/ContentPage.qml" line="68"/>
        <source></source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogAbout</name>
    <message>
        <location filename="../qml/dialogs/DialogAbout.qml" line="15"/>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogAbout.qml" line="45"/>
        <source>软件名称：泽蒙上位机枢工台</source>
        <translation>Product: ZemHub Console</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogAbout.qml" line="46"/>
        <source>版本：</source>
        <translation>Version: </translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogAbout.qml" line="47"/>
        <source>发布日期：2026年06月16日</source>
        <translation>Released: 16 June 2026</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogAbout.qml" line="64"/>
        <source>感谢您使用枢工台！您的支持是我们不断进步的动力。</source>
        <translation>Thank you for using ZemHub Console!</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogAbout.qml" line="71"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DialogBasic</name>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogBasic.qml" line="27"/>
        <source>DialogBasic</source>
        <translation>DialogBasic</translation>
    </message>
</context>
<context>
    <name>DialogBasicPromt</name>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogBasicPromt.qml" line="38"/>
        <source>确认</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogBasicPromt.qml" line="47"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DialogSetting</name>
    <message>
        <location filename="../qml/dialogs/DialogSetting.qml" line="17"/>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogSetting.qml" line="43"/>
        <location filename="../qml/dialogs/DialogSetting.qml" line="90"/>
        <source>深色</source>
        <translation>Dark</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogSetting.qml" line="44"/>
        <location filename="../qml/dialogs/DialogSetting.qml" line="91"/>
        <source>浅色</source>
        <translation>Light</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogSetting.qml" line="59"/>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogSetting.qml" line="76"/>
        <source>主题</source>
        <translation>Theme</translation>
    </message>
</context>
<context>
    <name>DialogStopCollectPrompt</name>
    <message>
        <location filename="../qml/dialogs/DialogStopCollectPrompt.qml" line="17"/>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogStopCollectPrompt.qml" line="27"/>
        <source>关闭后数据采集将会停止并且清空，请确定是否关闭!</source>
        <translation>Closing stops the data collection and clears its data. Close anyway?</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogStopCollectPrompt.qml" line="35"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogStopCollectPrompt.qml" line="49"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DialogWarning</name>
    <message>
        <location filename="../qml/dialogs/robot/DialogWarning.qml" line="10"/>
        <source>连接中</source>
        <translation>Connecting</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/robot/DialogWarning.qml" line="95"/>
        <source>秒后消失</source>
        <translation> s to close</translation>
    </message>
</context>
<context>
    <name>DialogWarningRec</name>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogWarningRec.qml" line="46"/>
        <source>请小心操作！</source>
        <translation>Please operate with care!</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogWarningRec.qml" line="68"/>
        <source>确认</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogWarningRec.qml" line="80"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>FunBtn</name>
    <message>
        <location filename="../qml/components/FunBtn.qml" line="22"/>
        <source>功能模块</source>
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
    <name>ImBtn</name>
    <message>
        <location filename="../qml/components/ImBtn.qml" line="29"/>
        <source>关节</source>
        <translation>Joint</translation>
    </message>
</context>
<context>
    <name>LabInputDir</name>
    <message>
        <location filename="../qml/components/udf/LabInputDir.qml" line="64"/>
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
    <name>MainWidget</name>
    <message>
        <location filename="../qml/MainWidget.qml" line="64"/>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <location filename="../qml/MainWidget.qml" line="74"/>
        <source>关节</source>
        <translation>Joint</translation>
    </message>
    <message>
        <location filename="../qml/MainWidget.qml" line="84"/>
        <source>机械手</source>
        <translation>Hand</translation>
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
    <name>WinHandle</name>
    <message>
        <location filename="../qml/components/basic/WinHandle.qml" line="50"/>
        <source>关节监控</source>
        <translation>Joint monitor</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../qml/main.qml" line="19"/>
        <source>泽蒙上位机枢工台</source>
        <translation>ZemHub Console</translation>
    </message>
</context>
</TS>
