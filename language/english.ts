<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>ActionEditorMenu</name>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/ActionEditorMenu.qml" line="17"/>
        <source>命令编辑节点</source>
        <translation>Command node</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/ActionEditorMenu.qml" line="20"/>
        <source>命令编辑</source>
        <translation>Command</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/ActionEditorMenu.qml" line="24"/>
        <source>条件判断节点</source>
        <translation>Condition node</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/ActionEditorMenu.qml" line="27"/>
        <source>条件判断</source>
        <translation>Condition</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/ActionEditorMenu.qml" line="32"/>
        <source>随机数节点</source>
        <translation>Random node</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/ActionEditorMenu.qml" line="35"/>
        <source>随机数</source>
        <translation>Random</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/ActionEditorMenu.qml" line="39"/>
        <source>等待节点</source>
        <translation>Wait node</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/ActionEditorMenu.qml" line="42"/>
        <source>等待</source>
        <translation>Wait</translation>
    </message>
</context>
<context>
    <name>AgentAdmissionDialog</name>
    <message>
        <location filename="../qml/dialogs/wifi/AgentAdmissionDialog.qml" line="23"/>
        <source>远程客户端请求</source>
        <translation>Remote client request</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/AgentAdmissionDialog.qml" line="57"/>
        <source>不在允许列表中的地址 %1 请求：</source>
        <translation>%1, an address not on the allowed list, asks to:</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/AgentAdmissionDialog.qml" line="70"/>
        <source>允许后，该地址将加入允许列表，可以控制本机的设备。</source>
        <translation>Once allowed, the address joins the allowed list and can control this PC&apos;s devices.</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/AgentAdmissionDialog.qml" line="77"/>
        <source>允许</source>
        <translation>Allow</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/AgentAdmissionDialog.qml" line="88"/>
        <source>拒绝</source>
        <translation>Refuse</translation>
    </message>
</context>
<context>
    <name>AgentServerOper</name>
    <message>
        <location filename="../app/AgentServerOper.cpp" line="31"/>
        <source>关节 ID %1（PCAN 通道 %2）</source>
        <translation>joint ID %1 (PCAN channel %2)</translation>
    </message>
    <message>
        <location filename="../app/AgentServerOper.cpp" line="32"/>
        <source>关节 ID %1（ControlCAN 设备 %2 通道 %3）</source>
        <translation>joint ID %1 (ControlCAN device %2 channel %3)</translation>
    </message>
    <message>
        <location filename="../app/AgentServerOper.cpp" line="35"/>
        <source>机械手（串口 %1）</source>
        <translation>hand (serial port %1)</translation>
    </message>
    <message>
        <location filename="../app/AgentServerOper.cpp" line="37"/>
        <source>关节（EtherCAT 主站卡，从站 %1）</source>
        <translation>joint (EtherCAT master card, slave %1)</translation>
    </message>
    <message>
        <location filename="../app/AgentServerOper.cpp" line="39"/>
        <source>关节（USB EtherCAT 主站，从站 %1）</source>
        <translation>joint (USB EtherCAT master, slave %1)</translation>
    </message>
    <message>
        <location filename="../app/AgentServerOper.cpp" line="41"/>
        <source>未知设备（连接类型 %1）</source>
        <translation>unknown device (connection type %1)</translation>
    </message>
    <message>
        <location filename="../app/AgentServerOper.cpp" line="49"/>
        <source>连接并控制 %1</source>
        <translation>connect and control %1</translation>
    </message>
    <message>
        <location filename="../app/AgentServerOper.cpp" line="51"/>
        <source>查询本机的设备数量</source>
        <translation>count this PC&apos;s devices</translation>
    </message>
    <message>
        <location filename="../app/AgentServerOper.cpp" line="53"/>
        <source>查询本机的串口</source>
        <translation>list this PC&apos;s serial ports</translation>
    </message>
</context>
<context>
    <name>ArmControlPage</name>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="20"/>
        <location filename="../qml/contents/ArmControlPage.qml" line="126"/>
        <source>未连接</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="21"/>
        <source>一公斤</source>
        <translation>1 kg</translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="88"/>
        <source>步长 %1 无法准确发送给机械臂，未发送</source>
        <translation>The step %1 cannot reach the arm unchanged and was not sent</translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="115"/>
        <source>连接成功</source>
        <translation>Connected, load (kg): </translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="152"/>
        <source>轨迹 %1 未删除：机械臂未连接或轨迹已不在列表中</source>
        <translation>Track %1 not deleted: the arm is not connected or the track is no longer in the list</translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="184"/>
        <source>未能连接机械臂 %1:%2</source>
        <translation>Could not connect to the arm at %1:%2</translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="195"/>
        <source>确定删除</source>
        <translation>Delete track </translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="195"/>
        <source>.txt的轨迹 吗</source>
        <translation>.txt?</translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="257"/>
        <source>轨迹记录</source>
        <translation>Tracks</translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="282"/>
        <source>拖动轨迹</source>
        <translation>Drag tracks</translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="290"/>
        <location filename="../qml/contents/ArmControlPage.qml" line="395"/>
        <source>导入轨迹</source>
        <translation>Imported tracks</translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="318"/>
        <source>轨迹1</source>
        <translation>Track 1</translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="318"/>
        <source>轨迹2</source>
        <translation>Track 2</translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="318"/>
        <source>轨迹3</source>
        <translation>Track 3</translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="327"/>
        <source>确定删除 &apos;</source>
        <translation>Delete track &apos;</translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="327"/>
        <source>.txt&apos; 的轨迹 吗</source>
        <translation>.txt&apos;?</translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="372"/>
        <source>确定删除当前轨迹 吗</source>
        <translation>Delete this track?</translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="404"/>
        <source>删除所有</source>
        <translation>Delete all</translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="406"/>
        <source>确定删除全部轨迹 吗</source>
        <translation>Delete all tracks?</translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="453"/>
        <source>断开连接</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="453"/>
        <source>连接</source>
        <translation>Connect</translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="489"/>
        <source>成功添加点</source>
        <translation>Point added</translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="501"/>
        <source>添加夹爪</source>
        <translation>Add gripper</translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="504"/>
        <source>成功添加夹爪</source>
        <translation>Gripper added</translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="515"/>
        <source>查看队列</source>
        <translation>View queue</translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="552"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="552"/>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="553"/>
        <source>RX</source>
        <translation>RX</translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="553"/>
        <location filename="../qml/contents/ArmControlPage.qml" line="561"/>
        <location filename="../qml/contents/ArmControlPage.qml" line="569"/>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="560"/>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="561"/>
        <source>RY</source>
        <translation>RY</translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="568"/>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="569"/>
        <source>RZ</source>
        <translation>RZ</translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="595"/>
        <source>慢</source>
        <translation>Slow</translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="595"/>
        <source>快</source>
        <translation>Fast</translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="637"/>
        <source>负载:</source>
        <translation>Load: </translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="711"/>
        <source>回到原点</source>
        <translation>Return to origin</translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="751"/>
        <source>显示位置值</source>
        <translation>Show position</translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="764"/>
        <source>速度(°/s)</source>
        <translation>Speed (°/s)</translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="792"/>
        <source>参数设置</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="818"/>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="826"/>
        <source>关节</source>
        <translation>Joint</translation>
    </message>
</context>
<context>
    <name>AssembleMenu</name>
    <message>
        <location filename="../qml/UserDef/Menu/AssembleMenu.qml" line="28"/>
        <source>HandRight</source>
        <translation>Right hand</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/AssembleMenu.qml" line="29"/>
        <source>HandLeft</source>
        <translation>Left hand</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/AssembleMenu.qml" line="30"/>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/AssembleMenu.qml" line="31"/>
        <source>LinkL</source>
        <translation>L link</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/AssembleMenu.qml" line="32"/>
        <source>LinkU</source>
        <translation>U link</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/AssembleMenu.qml" line="33"/>
        <source>Transmission</source>
        <translation>Transmission</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/AssembleMenu.qml" line="34"/>
        <source>Cylinder</source>
        <translation>Cylinder</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/AssembleMenu.qml" line="205"/>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/AssembleMenu.qml" line="212"/>
        <source>Replace</source>
        <translation>Replace</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/AssembleMenu.qml" line="234"/>
        <source>delete(only this)</source>
        <translation>Delete (only this)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/AssembleMenu.qml" line="239"/>
        <source>delete(with children)</source>
        <translation>Delete (with children)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/AssembleMenu.qml" line="245"/>
        <source>change link material</source>
        <translation>Change link material</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/AssembleMenu.qml" line="265"/>
        <source>Paste(only this)</source>
        <translation>Paste (only this)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/AssembleMenu.qml" line="271"/>
        <source>Paste(with children)</source>
        <translation>Paste (with children)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/AssembleMenu.qml" line="278"/>
        <source>Save as</source>
        <translation>Save as</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/AssembleMenu.qml" line="283"/>
        <source>Load</source>
        <translation>Load</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/AssembleMenu.qml" line="288"/>
        <source>Clear All</source>
        <translation>Clear all</translation>
    </message>
</context>
<context>
    <name>BtnIcon</name>
    <message>
        <location filename="../qml/components/basic/BtnIcon.qml" line="25"/>
        <source>play</source>
        <translation>play</translation>
    </message>
</context>
<context>
    <name>CChartView</name>
    <message>
        <location filename="../qml/components/CChartView.qml" line="422"/>
        <source>目标值</source>
        <translation>Target</translation>
    </message>
</context>
<context>
    <name>CFieldWithTitle</name>
    <message>
        <location filename="../qml/components/wifi/CFieldWithTitle.qml" line="8"/>
        <source>名称</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>CMultSpinBoxFrame</name>
    <message>
        <location filename="../qml/components/CMultSpinBoxFrame.qml" line="13"/>
        <source>直接执行</source>
        <translation>Apply at once</translation>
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
    <name>CTreeView</name>
    <message>
        <location filename="../qml/components/CTreeView.qml" line="158"/>
        <source>设置成功</source>
        <translation>Parameter set, result </translation>
    </message>
    <message>
        <location filename="../qml/components/CTreeView.qml" line="160"/>
        <location filename="../qml/components/CTreeView.qml" line="212"/>
        <location filename="../qml/components/CTreeView.qml" line="237"/>
        <source>设置失败</source>
        <translation>Setting failed, error code </translation>
    </message>
    <message>
        <location filename="../qml/components/CTreeView.qml" line="175"/>
        <location filename="../qml/components/CTreeView.qml" line="228"/>
        <source>运行中不允许设置</source>
        <translation>Cannot be set while running</translation>
    </message>
    <message>
        <location filename="../qml/components/CTreeView.qml" line="182"/>
        <location filename="../qml/components/CTreeView.qml" line="188"/>
        <source>请输入数值</source>
        <translation>Please enter a number</translation>
    </message>
    <message>
        <location filename="../qml/components/CTreeView.qml" line="267"/>
        <source>波特率</source>
        <translation>Bit rate</translation>
    </message>
    <message>
        <source>关节回读值为 %1</source>
        <translation>the joint read back %1</translation>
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
    <name>ChartLegendTexts</name>
    <message>
        <location filename="../app/ChartLegendTexts.cpp" line="30"/>
        <source>电流 =</source>
        <translation>Current = </translation>
    </message>
    <message>
        <location filename="../app/ChartLegendTexts.cpp" line="31"/>
        <source>速度 =</source>
        <translation>Speed = </translation>
    </message>
    <message>
        <location filename="../app/ChartLegendTexts.cpp" line="32"/>
        <source>位置 =</source>
        <translation>Position = </translation>
    </message>
    <message>
        <location filename="../app/ChartLegendTexts.cpp" line="35"/>
        <source>扭矩 = </source>
        <translation>Torque = </translation>
    </message>
    <message>
        <location filename="../app/ChartLegendTexts.cpp" line="37"/>
        <source>目标位置 = </source>
        <translation>Target position = </translation>
    </message>
    <message>
        <location filename="../app/ChartLegendTexts.cpp" line="38"/>
        <source>轮廓速度 = </source>
        <translation>Profile speed = </translation>
    </message>
    <message>
        <location filename="../app/ChartLegendTexts.cpp" line="38"/>
        <source>目标速度 = </source>
        <translation>Target speed = </translation>
    </message>
    <message>
        <location filename="../app/ChartLegendTexts.cpp" line="40"/>
        <source>目标电流 =</source>
        <translation>Target current = </translation>
    </message>
</context>
<context>
    <name>CmdComboBox</name>
    <message>
        <location filename="../qml/components/udf/CmdComboBox.qml" line="10"/>
        <source>Command</source>
        <translation>Command</translation>
    </message>
</context>
<context>
    <name>CmdInput</name>
    <message>
        <location filename="../qml/components/udf/CmdInput.qml" line="11"/>
        <source>Command</source>
        <translation>Command</translation>
    </message>
</context>
<context>
    <name>CmdNode</name>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/CmdNode.qml" line="10"/>
        <source>命令编辑</source>
        <translation>Command</translation>
    </message>
</context>
<context>
    <name>ComboxWithTitle</name>
    <message>
        <location filename="../qml/components/wifi/ComboxWithTitle.qml" line="11"/>
        <source>名称</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>ConfigFile</name>
    <message>
        <location filename="../app/ConfigFile.cpp" line="90"/>
        <source>无法读取配置文件 %1：本次运行使用默认设置，设置的更改不会保存。</source>
        <translation>The configuration file %1 cannot be read: this run uses the default settings, and changes to the settings are not saved.</translation>
    </message>
    <message>
        <location filename="../app/ConfigFile.cpp" line="96"/>
        <source>配置文件 %1 过大（%2 字节），未读取：本次运行使用默认设置，设置的更改不会保存。</source>
        <translation>The configuration file %1 is too large (%2 bytes) and was not read: this run uses the default settings, and changes to the settings are not saved.</translation>
    </message>
    <message>
        <location filename="../app/ConfigFile.cpp" line="113"/>
        <source>配置文件 %1 格式有误，未改动：本次运行使用能读出的设置和默认设置，设置的更改不会保存。</source>
        <translation>The configuration file %1 is malformed and was left as it is: this run uses what could be read and the defaults, and changes to the settings are not saved.</translation>
    </message>
    <message>
        <location filename="../app/ConfigFile.cpp" line="146"/>
        <source>无法写入配置文件 %1：设置的更改只在本次运行有效。</source>
        <translation>The configuration file %1 cannot be written: changes to the settings hold for this run only.</translation>
    </message>
</context>
<context>
    <name>ContentPage</name>
    <message>
        <location filename="../qml/contents/ContentPage.qml" line="68"/>
        <source></source>
        <translation></translation>
    </message>
</context>
<context>
    <name>ControlMenu</name>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="156"/>
        <source>以下关节未置零：%1</source>
        <translation>These joints were not zeroed: %1</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="202"/>
        <source>录制失败！请检查名称是否重复等问题！</source>
        <translation>Recording failed! Check whether the name is already taken.</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="260"/>
        <source>参数已导出到 %1</source>
        <translation>Parameters exported to %1</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="262"/>
        <source>参数导出失败：文件无法写入 %1</source>
        <translation>Export failed: the file cannot be written: %1</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="253"/>
        <source>没有可导出的关节参数</source>
        <translation>No joint parameters to export</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="196"/>
        <source>录制失败！手“%1”尚未上报手指位置，请连接后再录制</source>
        <translation>Recording failed: hand &quot;%1&quot; has not reported its finger positions yet; connect it, then record</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="273"/>
        <source>未知错误</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="275"/>
        <source>CSV解析失败: %1</source>
        <translation>Reading the CSV file failed: %1</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="298"/>
        <source>确认对所有关节置零位?</source>
        <translation>Set the zero position of all joints?</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="310"/>
        <source>选择CSV文件</source>
        <translation>Choose a CSV file</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="312"/>
        <source>CSV 文件 (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="312"/>
        <source>所有文件 (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="370"/>
        <source>一键搜索</source>
        <translation>One-click search</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="379"/>
        <source>连接所有</source>
        <translation>Connect all</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="386"/>
        <source>断开所有</source>
        <translation>Disconnect all</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="395"/>
        <source>操控</source>
        <translation>Control</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="400"/>
        <source>清除告警</source>
        <translation>Clear alarms</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="407"/>
        <source>关节监控</source>
        <translation>Joint monitor</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="414"/>
        <source>数据回放</source>
        <translation>Data playback</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="420"/>
        <source>远程连接</source>
        <translation>Remote connection</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="425"/>
        <source>服务端设置</source>
        <translation>Server settings</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="431"/>
        <source>客户端设置</source>
        <translation>Client settings</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="441"/>
        <source>人形操作</source>
        <translation>Humanoid</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="446"/>
        <source>设置零位</source>
        <translation>Set zero position</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="454"/>
        <source>动作任务</source>
        <translation>Action Tasks</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="459"/>
        <source>动作录制</source>
        <translation>Action Recording</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="466"/>
        <source>动作组合</source>
        <translation>Action Sequences</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="473"/>
        <source>动作播放</source>
        <translation>Action Playback</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="481"/>
        <source>版本一致性校验</source>
        <translation>Version consistency check</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="488"/>
        <source>静摩擦力测试</source>
        <translation>Static friction test</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="495"/>
        <source>一键导出参数</source>
        <translation>Export all parameters</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="500"/>
        <source>一键配置参数</source>
        <translation>Configure parameters from file</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="508"/>
        <source>模型</source>
        <translation>Model</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="513"/>
        <source>另存为</source>
        <translation>Save as</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="520"/>
        <source>载入</source>
        <translation>Load</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="526"/>
        <source>仿真</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="531"/>
        <source>分组管理</source>
        <translation>Groups</translation>
    </message>
    <message>
        <source>没有可导出的关节参数：%1</source>
        <translation>No joint parameters to export: %1</translation>
    </message>
    <message>
        <source>参数已导出到 %1，未导出：%2</source>
        <translation>Parameters exported to %1; not exported: %2</translation>
    </message>
</context>
<context>
    <name>ControlView</name>
    <message>
        <location filename="../qml/UserDef/ControlView.qml" line="95"/>
        <source>以下关节角度超出范围[-180°, 180°]：</source>
        <translation>These joints are outside [-180°, 180°]:</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/ControlView.qml" line="98"/>
        <source>请调整角度后再设置零位</source>
        <translation>Move them back into range before setting the zero position</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/ControlView.qml" line="539"/>
        <source>控制</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>关节 %1 通信已断开：%2</source>
        <translation>Joint %1 lost its link: %2</translation>
    </message>
</context>
<context>
    <name>CurveSelector</name>
    <message>
        <location filename="../qualitytest/CurveSelector.cpp" line="24"/>
        <source>曲线选择器</source>
        <translation>Curve selector</translation>
    </message>
</context>
<context>
    <name>DataView</name>
    <message>
        <location filename="../qualitytest/DataView.cpp" line="105"/>
        <source>主工具栏</source>
        <translation>Main tool bar</translation>
    </message>
    <message>
        <location filename="../qualitytest/DataView.cpp" line="106"/>
        <source>隐藏选择器</source>
        <translation>Hide selector</translation>
    </message>
    <message>
        <location filename="../qualitytest/DataView.cpp" line="107"/>
        <source>隐藏曲线选择器窗口</source>
        <translation>Hide the curve selector window</translation>
    </message>
    <message>
        <location filename="../qualitytest/DataView.cpp" line="108"/>
        <source>重新打开选择器</source>
        <translation>Reopen selector</translation>
    </message>
    <message>
        <location filename="../qualitytest/DataView.cpp" line="109"/>
        <source>重新打开曲线选择器窗口</source>
        <translation>Reopen the curve selector window</translation>
    </message>
    <message>
        <location filename="../qualitytest/DataView.cpp" line="110"/>
        <source>导入数据</source>
        <translation>Import data</translation>
    </message>
    <message>
        <location filename="../qualitytest/DataView.cpp" line="111"/>
        <source>导入CSV数据文件</source>
        <translation>Import a CSV data file</translation>
    </message>
    <message>
        <location filename="../qualitytest/DataView.cpp" line="113"/>
        <location filename="../qualitytest/DataView.cpp" line="238"/>
        <source>左Y轴</source>
        <translation>Left Y axis</translation>
    </message>
    <message>
        <location filename="../qualitytest/DataView.cpp" line="114"/>
        <location filename="../qualitytest/DataView.cpp" line="241"/>
        <source>右Y轴</source>
        <translation>Right Y axis</translation>
    </message>
    <message>
        <location filename="../qualitytest/DataView.cpp" line="168"/>
        <source>未导入数据: 没有选择有效的文件</source>
        <translation>No data imported: no valid file was chosen</translation>
    </message>
    <message>
        <location filename="../qualitytest/DataView.cpp" line="178"/>
        <source>正在导入数据... %1%</source>
        <translation>Importing data... %1%</translation>
    </message>
    <message>
        <location filename="../qualitytest/DataView.cpp" line="187"/>
        <source>导入失败: %1</source>
        <translation>Import failed: %1</translation>
    </message>
    <message>
        <location filename="../qualitytest/DataView.cpp" line="483"/>
        <source>曲线: %1
X: %2
Y: %3</source>
        <translation>Curve: %1
X: %2
Y: %3</translation>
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
    <name>DialogActionEditor</name>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionEditor.qml" line="17"/>
        <source>动作命令编辑</source>
        <translation>Action command editor</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionEditor.qml" line="38"/>
        <source>保存失败!</source>
        <translation>Saving failed!</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionEditor.qml" line="91"/>
        <source>复位</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionEditor.qml" line="99"/>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionEditor.qml" line="107"/>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>DialogActionPlay</name>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionPlay.qml" line="23"/>
        <source>动作播放</source>
        <translation>Action Playback</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionPlay.qml" line="91"/>
        <location filename="../qml/UserDef/Dialog/DialogActionPlay.qml" line="92"/>
        <source>(停止)</source>
        <translation>(Stop)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionPlay.qml" line="96"/>
        <source>有关节角度超出限位，是否继续播放？</source>
        <translation>Some joint angles are outside their limits. Play anyway?</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionPlay.qml" line="99"/>
        <source>° (限位 [</source>
        <translation>° (limits [</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionPlay.qml" line="167"/>
        <source>确定删除动作“%1”吗？</source>
        <translation>Delete the action “%1”?</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionPlay.qml" line="177"/>
        <source>删除失败！</source>
        <translation>Delete failed!</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionPlay.qml" line="253"/>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionPlay.qml" line="315"/>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionPlay.qml" line="322"/>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionPlay.qml" line="338"/>
        <source>全部停止</source>
        <translation>Stop All</translation>
    </message>
</context>
<context>
    <name>DialogActionRecord</name>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionRecord.qml" line="35"/>
        <source>动作录制</source>
        <translation>Action Recording</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionRecord.qml" line="103"/>
        <location filename="../qml/UserDef/Dialog/DialogActionRecord.qml" line="120"/>
        <source>请至少选择一组!</source>
        <translation>Please select at least one group!</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionRecord.qml" line="112"/>
        <source>请输入保存的动作名称!</source>
        <translation>Please enter a name for the action!</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionRecord.qml" line="116"/>
        <source>请重新输入保存的动作名称!</source>
        <translation>Please enter another name for the action!</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionRecord.qml" line="129"/>
        <source>新建成功！</source>
        <translation>Created!</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionRecord.qml" line="132"/>
        <source>创建失败！请检查名称是否重复等问题！</source>
        <translation>Creating failed! Please check whether the name is already taken.</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionRecord.qml" line="143"/>
        <source>删除失败</source>
        <translation>Deleting failed</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionRecord.qml" line="150"/>
        <source>删除失败！</source>
        <translation>Deleting failed!</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionRecord.qml" line="202"/>
        <location filename="../qml/UserDef/Dialog/DialogActionRecord.qml" line="268"/>
        <source>录制</source>
        <translation>Record</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionRecord.qml" line="239"/>
        <source>启动</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionRecord.qml" line="246"/>
        <source>结束</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionRecord.qml" line="259"/>
        <source>动作名称</source>
        <translation>Action name</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionRecord.qml" line="281"/>
        <source>动作</source>
        <translation>Actions</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionRecord.qml" line="309"/>
        <source>文件名</source>
        <translation>File name</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionRecord.qml" line="321"/>
        <source>新</source>
        <translation>New</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionRecord.qml" line="328"/>
        <location filename="../qml/UserDef/Dialog/DialogActionRecord.qml" line="379"/>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionRecord.qml" line="372"/>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionRecord.qml" line="384"/>
        <source>请确认是否删除动作“%1”?</source>
        <translation>Delete the action “%1”?</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionRecord.qml" line="393"/>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionRecord.qml" line="394"/>
        <source>请确认是否删除当前动作集?</source>
        <translation>Delete the current action file?</translation>
    </message>
</context>
<context>
    <name>DialogActionSequenceEditor</name>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionSequenceEditor.qml" line="28"/>
        <source>动作序列编辑器</source>
        <translation>Action Sequence Editor</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionSequenceEditor.qml" line="117"/>
        <source>当前动作有未保存的修改，打开“%1”后将丢失，是否打开?</source>
        <translation>The current action has unsaved changes, which opening &quot;%1&quot; discards. Open it?</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionSequenceEditor.qml" line="130"/>
        <source>请确认是否删除动作“%1”?</source>
        <translation>Delete the action “%1”?</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionSequenceEditor.qml" line="136"/>
        <source>删除失败！</source>
        <translation>Deleting failed!</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionSequenceEditor.qml" line="343"/>
        <source>已打开动作：</source>
        <translation>Open action: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionSequenceEditor.qml" line="465"/>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionSequenceEditor.qml" line="471"/>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionSequenceEditor.qml" line="116"/>
        <location filename="../qml/UserDef/Dialog/DialogActionSequenceEditor.qml" line="481"/>
        <source>当前动作有未保存的修改，关闭后将丢失，是否关闭?</source>
        <translation>The action has unsaved changes, which closing discards. Close it?</translation>
    </message>
</context>
<context>
    <name>DialogAutoSetPara</name>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="14"/>
        <source>一键配置参数</source>
        <translation>One-click parameter setting</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="65"/>
        <source>准备就绪</source>
        <translation>Ready</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="68"/>
        <source>CSV数据无效或解析失败</source>
        <translation>Invalid CSV data or parse failure</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="76"/>
        <source> 数值无效</source>
        <translation> is not a valid number</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="77"/>
        <source> 必须为正数（当前值 </source>
        <translation> must be positive (current value </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="78"/>
        <source> 必须为负数（当前值 </source>
        <translation> must be negative (current value </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="79"/>
        <source> 不能大于10000（当前值 </source>
        <translation> must not exceed 10000 (current value </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="85"/>
        <source>CSV数据无效</source>
        <translation>Invalid CSV data</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="87"/>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="170"/>
        <source>未找到必需的列：关节名</source>
        <translation>Required column not found: joint name</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="92"/>
        <source>参数校验未通过，请修正后再配置：</source>
        <translation>Parameter check failed; correct these and try again:</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="96"/>
        <source>... 还有 %1 项错误</source>
        <translation>... and %1 more errors</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="116"/>
        <source>  [错误] 第 %1 行命令无效: </source>
        <translation>  [Error] row %1, command refused: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="126"/>
        <source>正在处理第 </source>
        <translation>Processing row </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="126"/>
        <source> 行...</source>
        <translation>...</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="131"/>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="210"/>
        <source>  [错误] 未找到关节: </source>
        <translation>  [Error] joint not found: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="166"/>
        <source>CSV数据无效，无法设置参数</source>
        <translation>Invalid CSV data, cannot set parameters</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="174"/>
        <source>开始生成命令...</source>
        <translation>Generating commands...</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="178"/>
        <source>正在发送命令（共 </source>
        <translation>Sending commands (</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="178"/>
        <source> 条）...</source>
        <translation> lines)...</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="181"/>
        <source>没有有效的参数需要设置</source>
        <translation>No valid parameters to set</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="189"/>
        <source>参数配置完成</source>
        <translation>Parameters set</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="193"/>
        <source>正在设置位置环微分参数（</source>
        <translation>Setting position-loop derivatives (</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="193"/>
        <source> 个）...</source>
        <translation>)...</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="225"/>
        <source>  [错误] 未读到位置偏移，未修改: </source>
        <translation>  [Error] position offset not read, left unchanged: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="243"/>
        <source>  [错误] 设置位置环微分失败: </source>
        <translation>  [Error] setting the position-loop derivative failed: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="243"/>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="251"/>
        <source> (错误码: </source>
        <translation> (error code: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="246"/>
        <source>  [成功] 设置位置环微分: </source>
        <translation>  [OK] position-loop derivative set: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="251"/>
        <source>  [错误] 还原位置偏移失败: </source>
        <translation>  [Error] restoring the position offset failed: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="260"/>
        <source>参数配置完成（位置环微分: </source>
        <translation>Parameters set (position-loop derivative: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="260"/>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="262"/>
        <source> 个）</source>
        <translation>)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="262"/>
        <source>参数配置完成（位置环微分: 成功 </source>
        <translation>Parameters set (position-loop derivative: succeeded </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="262"/>
        <source> 个，失败 </source>
        <translation>, failed </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="402"/>
        <source>一键设置</source>
        <translation>Apply all</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="412"/>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="42"/>
        <source>关节名</source>
        <translation>Joint name</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="42"/>
        <source>位置环比例</source>
        <translation>Position loop P</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="43"/>
        <source>位置环微分</source>
        <translation>Position loop D</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="43"/>
        <source>速度环比例</source>
        <translation>Speed loop P</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="43"/>
        <source>速度环积分</source>
        <translation>Speed loop I</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="44"/>
        <source>电流环比例</source>
        <translation>Current loop P</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="44"/>
        <source>电流环积分</source>
        <translation>Current loop I</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="44"/>
        <source>最大电压</source>
        <translation>Max. voltage</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="45"/>
        <source>最小电压</source>
        <translation>Min. voltage</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="45"/>
        <source>最大加速度</source>
        <translation>Max. acceleration</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="45"/>
        <source>最小加速度</source>
        <translation>Min. acceleration</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="46"/>
        <source>轮廓加速度</source>
        <translation>Profile acceleration</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="46"/>
        <source>轮廓加加速度</source>
        <translation>Profile jerk</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="46"/>
        <source>最大速度</source>
        <translation>Max. speed</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="47"/>
        <source>最小速度</source>
        <translation>Min. speed</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="47"/>
        <source>最大位置</source>
        <translation>Max. position</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="47"/>
        <source>最小位置</source>
        <translation>Min. position</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="48"/>
        <source>最大电流</source>
        <translation>Maximum current</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="48"/>
        <source>最小电流</source>
        <translation>Minimum current</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="48"/>
        <source>最大电流绝对值</source>
        <translation>Max. absolute current</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="49"/>
        <source>电机型号</source>
        <translation>Motor model</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="49"/>
        <source>8字节指令控制模式</source>
        <translation>8-byte command mode</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="50"/>
        <source>软件版本号</source>
        <translation>Software version</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="50"/>
        <source>电池电压</source>
        <translation>Battery voltage</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="50"/>
        <source>电机极对数</source>
        <translation>Motor pole pairs</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="51"/>
        <source>采样电阻</source>
        <translation>Shunt resistor</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="51"/>
        <source>最大角度</source>
        <translation>Maximum angle</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="51"/>
        <source>最小角度</source>
        <translation>Minimum angle</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="52"/>
        <source>最大弧度</source>
        <translation>Max. radian</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="52"/>
        <source>最小弧度</source>
        <translation>Min. radian</translation>
    </message>
</context>
<context>
    <name>DialogBasic</name>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogBasic.qml" line="31"/>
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
    <name>DialogBaudRateDetection</name>
    <message>
        <location filename="../qml/dialogs/DialogBaudRateDetection.qml" line="19"/>
        <source>波特率侦测</source>
        <translation>Bit rate detection</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogBaudRateDetection.qml" line="48"/>
        <source>USB-CAN设备不存在或USB掉线</source>
        <translation>USB-CAN adapter not found or USB disconnected</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogBaudRateDetection.qml" line="68"/>
        <source>侦测异常，已停止侦测，请检查USB设备!</source>
        <translation>Detection failed and has stopped. Please check the USB device!</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogBaudRateDetection.qml" line="79"/>
        <source>通道1</source>
        <translation>Channel 1</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogBaudRateDetection.qml" line="80"/>
        <source>通道2</source>
        <translation>Channel 2</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogBaudRateDetection.qml" line="111"/>
        <source>通讯方式</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogBaudRateDetection.qml" line="116"/>
        <source>通道选择</source>
        <translation>Channel</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogBaudRateDetection.qml" line="124"/>
        <source>超时时间</source>
        <translation>Time-out</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogBaudRateDetection.qml" line="136"/>
        <source>结束侦测</source>
        <translation>Stop detection</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogBaudRateDetection.qml" line="136"/>
        <source>开始侦测</source>
        <translation>Start detection</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogBaudRateDetection.qml" line="152"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogBaudRateDetection.qml" line="152"/>
        <source>型号</source>
        <translation>Model</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogBaudRateDetection.qml" line="152"/>
        <source>波特率</source>
        <translation>Bit rate</translation>
    </message>
</context>
<context>
    <name>DialogClear</name>
    <message>
        <location filename="../qml/dialogs/arm/DialogClear.qml" line="10"/>
        <source>确定全部删除 位置的所有队列 吗</source>
        <translation>Delete every point of the position queue?</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogClear.qml" line="48"/>
        <source>
删除后无法找回！</source>
        <translation>
Deleted items cannot be recovered!</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogClear.qml" line="66"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogClear.qml" line="73"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DialogDemo</name>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="52"/>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="342"/>
        <source>角度</source>
        <translation>Joint</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="52"/>
        <source>关节1</source>
        <translation>J1</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="52"/>
        <source>关节2</source>
        <translation>J2</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="52"/>
        <source>关节3</source>
        <translation>J3</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="52"/>
        <source>关节4</source>
        <translation>J4</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="53"/>
        <source>关节5</source>
        <translation>J5</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="53"/>
        <source>关节6</source>
        <translation>J6</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="53"/>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="55"/>
        <source>速度(°/s)</source>
        <translation>Speed (°/s)</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="53"/>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="55"/>
        <source>延迟(ms)</source>
        <translation>Delay (ms)</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="54"/>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="203"/>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="349"/>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="54"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="54"/>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="54"/>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="54"/>
        <source>RX</source>
        <translation>RX</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="54"/>
        <source>RY</source>
        <translation>RY</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="55"/>
        <source>RZ</source>
        <translation>RZ</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="111"/>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="122"/>
        <source>查看队列</source>
        <translation>Point queue</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="152"/>
        <source>确定全部删除 关节的所有队列 吗</source>
        <translation>Delete the whole joint queue?</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="152"/>
        <source>确定全部删除 位置的所有队列 吗</source>
        <translation>Delete the whole position queue?</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="210"/>
        <source>关节</source>
        <translation>Joint</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="226"/>
        <source>删除所在行</source>
        <translation>Delete row</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="236"/>
        <source>全部删除</source>
        <translation>Delete all</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="270"/>
        <source>夹爪</source>
        <translation>Gripper</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="286"/>
        <source>当前角度</source>
        <translation>Current angles</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="309"/>
        <source>当前位置</source>
        <translation>Current position</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="428"/>
        <source>速度 %1 到 %2</source>
        <translation>Speed %1 to %2</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="434"/>
        <source>延迟 0 到 %1</source>
        <translation>Delay 0 to %1</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="654"/>
        <source>播放次数</source>
        <translation>Play count</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="679"/>
        <source>播放次数 0 到 %1</source>
        <translation>Play count 0 to %1</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="710"/>
        <source>开始播放</source>
        <translation>Play</translation>
    </message>
</context>
<context>
    <name>DialogFirmwareDownload</name>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="12"/>
        <source>固件升级</source>
        <translation>Firmware upgrade</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="54"/>
        <source>文件不存在、无法读取或为空</source>
        <translation>the file is missing, unreadable or empty</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="55"/>
        <source>密码无效（须为英文字母、数字或下划线）</source>
        <translation>invalid password (letters, digits or underscores only)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="56"/>
        <source>文件不是加密的固件</source>
        <translation>the file is not an encrypted firmware</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="57"/>
        <source>密码错误</source>
        <translation>wrong password</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="58"/>
        <source>解密后内容为空</source>
        <translation>it decrypts to nothing</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="59"/>
        <source>错误码 </source>
        <translation>error code </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="71"/>
        <source>升级失败，Bin文件:</source>
        <translation>Upgrade failed, BIN file: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="71"/>
        <source>不存在</source>
        <translation> does not exist</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="75"/>
        <source>升级失败，密码不能为空。</source>
        <translation>Upgrade failed, the password must not be empty.</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="93"/>
        <source>超过10秒未收到升级事件，传输仍在进行，等待其结束...</source>
        <translation>No upgrade event for over 10 seconds; the transfer is still running, waiting for its end...</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="96"/>
        <source>升级失败!!!，超时</source>
        <translation>Upgrade failed!!!, timed out</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="119"/>
        <source>升级准备成功，请尽快升级</source>
        <translation>Upgrade preparation succeeded, please upgrade soon</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="120"/>
        <source>升级准备成功。</source>
        <translation>Upgrade preparation succeeded. </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="123"/>
        <source>升级准备超时</source>
        <translation>Upgrade preparation timed out</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="128"/>
        <source>握手成功</source>
        <translation>Handshake succeeded</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="130"/>
        <source>握手失败，状态码: </source>
        <translation>Handshake refused, status code: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="133"/>
        <source>握手超时</source>
        <translation>Handshake timed out</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="136"/>
        <source>开始发送块：</source>
        <translation>Sending block: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="142"/>
        <source>收到块确认：</source>
        <translation>Block acknowledged: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="142"/>
        <source>大包确认成功：</source>
        <translation>Big packet acknowledged: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="145"/>
        <source>块确认失败：</source>
        <translation>Block refused: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="148"/>
        <source>块确认超时：</source>
        <translation>Block acknowledgement timed out: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="151"/>
        <source>收到MD5请求</source>
        <translation>MD5 request received</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="154"/>
        <source>升级失败！！！等待MD5请求超时</source>
        <translation>Upgrade failed!!! Timed out waiting for the MD5 request</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="159"/>
        <source>发送MD5信息</source>
        <translation>MD5 sent</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="162"/>
        <source>升级失败！！！等待结束超时</source>
        <translation>Upgrade failed!!! Timed out waiting for the end</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="169"/>
        <source>升级成功!!!!</source>
        <translation>Upgrade succeeded!!!!</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="172"/>
        <source>升级失败!!!!写入失败！</source>
        <translation>Upgrade failed!!!! Write failed!</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="172"/>
        <source> (状态码: </source>
        <translation> (status code: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="182"/>
        <source>升级失败!!!!, Nack达到最大次数</source>
        <translation>Upgrade failed!!!!, NACK limit reached</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="187"/>
        <source>升级失败，固件文件无法解密：</source>
        <translation>Upgrade failed, the firmware file cannot be decrypted: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="222"/>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="352"/>
        <source>确认执行升级准备？</source>
        <translation>Run the upgrade preparation?</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="230"/>
        <source>恢复需要进入bootloader，请先断电后点击“确认”，并在10秒内上电。</source>
        <translation>Recovery enters the bootloader: switch the module off, click “Confirm”, then switch it on within 10 seconds.</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="230"/>
        <source>是否继续？</source>
        <translation>Continue?</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="254"/>
        <source>BIN文件目录</source>
        <translation>BIN file folder</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="269"/>
        <source>BIN文件名</source>
        <translation>BIN file name</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="284"/>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="311"/>
        <source>日志</source>
        <translation>Log</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="332"/>
        <source>清除日志</source>
        <translation>Clear log</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="350"/>
        <source>升级准备</source>
        <translation>Prepare upgrade</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="359"/>
        <source>升级</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="367"/>
        <source>恢复</source>
        <translation>Recover</translation>
    </message>
    <message>
        <source>升级准备未进行</source>
        <translation>Upgrade preparation not done</translation>
    </message>
</context>
<context>
    <name>DialogFirmwareEncrypt</name>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareEncrypt.qml" line="60"/>
        <source>加密失败，有文件无法写入加密文件目录（磁盘已满或没有写入权限），原有文件未改动。</source>
        <translation>Encryption failed: a file could not be written to the encrypted file folder (the disk is full or not writable); the files there are unchanged.</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareEncrypt.qml" line="12"/>
        <source>BIN文件加密</source>
        <translation>BIN file encryption</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareEncrypt.qml" line="34"/>
        <source>加密失败，文件目录不存在:</source>
        <translation>Encryption failed, the file folder does not exist: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareEncrypt.qml" line="34"/>
        <source>不存在</source>
        <translation> does not exist</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareEncrypt.qml" line="38"/>
        <source>加密失败，密码不能为空。</source>
        <translation>Encryption failed, the password must not be empty.</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareEncrypt.qml" line="48"/>
        <source>... 共 %1 个文件</source>
        <translation>... %1 files in all</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareEncrypt.qml" line="49"/>
        <source>加密前将删除或覆盖加密文件目录中的以下文件：</source>
        <translation>Encrypting first deletes or overwrites these files in the encrypted file folder:</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareEncrypt.qml" line="49"/>
        <source>是否继续？</source>
        <translation>Continue?</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareEncrypt.qml" line="56"/>
        <source>加密失败，加密文件目录不能是BIN文件目录。</source>
        <translation>Encryption failed, the encrypted file folder must not be the BIN file folder.</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareEncrypt.qml" line="58"/>
        <source>加密失败，密码的前16个字符须为英文字母、数字或下划线。</source>
        <translation>Encryption failed, the first 16 characters of the password must be letters, digits or underscores.</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareEncrypt.qml" line="62"/>
        <source>加密失败，错误码: </source>
        <translation>Encryption failed, error code: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareEncrypt.qml" line="69"/>
        <source>文件加密成功，加密了:</source>
        <translation>Files encrypted, encrypted: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareEncrypt.qml" line="69"/>
        <source>个文件</source>
        <translation> files</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareEncrypt.qml" line="94"/>
        <source>BIN文件目录</source>
        <translation>BIN file folder</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareEncrypt.qml" line="103"/>
        <source>加密文件目录</source>
        <translation>Encrypted file folder</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareEncrypt.qml" line="122"/>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareEncrypt.qml" line="149"/>
        <source>加密文件</source>
        <translation>Encrypt files</translation>
    </message>
</context>
<context>
    <name>DialogFrictionTest</name>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFrictionTest.qml" line="15"/>
        <source>静摩擦力测试</source>
        <translation>Static friction test</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFrictionTest.qml" line="68"/>
        <source>全局参数必须为正数</source>
        <translation>The global settings must be positive numbers</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFrictionTest.qml" line="184"/>
        <source>电机列表</source>
        <translation>Motors</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFrictionTest.qml" line="284"/>
        <source>全局参数设置</source>
        <translation>Global settings</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFrictionTest.qml" line="313"/>
        <source>移动阈值(rad):</source>
        <translation>Movement threshold (rad):</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFrictionTest.qml" line="315"/>
        <source>扭矩步长(Nm):</source>
        <translation>Torque step (Nm):</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFrictionTest.qml" line="317"/>
        <source>下发周期(ms):</source>
        <translation>Send period (ms):</translation>
    </message>
</context>
<context>
    <name>DialogHandDebug</name>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="45"/>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="62"/>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="81"/>
        <source>little</source>
        <translation>Little</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="82"/>
        <source> Ring </source>
        <translation> Ring </translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="83"/>
        <source>Middle</source>
        <translation>Middle</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="84"/>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="85"/>
        <source>Thumbup</source>
        <translation>Thumb up</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="86"/>
        <source>Thumbdown</source>
        <translation>Thumb down</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="99"/>
        <source>Editable: </source>
        <translation>Editable: </translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="112"/>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="113"/>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="156"/>
        <source>Click to power off</source>
        <translation>Click to power off</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="156"/>
        <source>Click to power on</source>
        <translation>Click to power on</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="190"/>
        <source>MaxOutputTorque</source>
        <translation>Max output torque</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="191"/>
        <source>MinStartingForce</source>
        <translation>Min starting force</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="192"/>
        <source>MaxTemp</source>
        <translation>Max temperature</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="193"/>
        <source>MaxVoltage</source>
        <translation>Max voltage</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="194"/>
        <source>MinVoltage</source>
        <translation>Min voltage</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="209"/>
        <source>Minpos</source>
        <translation>Min position</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="210"/>
        <source>Maxpos</source>
        <translation>Max position</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="211"/>
        <source>Correctpos</source>
        <translation>Corrected position</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="225"/>
        <source>ProtectTorque</source>
        <translation>Protection torque</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="226"/>
        <source>ProtectTime</source>
        <translation>Protection time</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="227"/>
        <source>OverTorque</source>
        <translation>Overload torque</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="245"/>
        <source>ProtectCircuit</source>
        <translation>Protection current</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="246"/>
        <source>OverCurrentTime</source>
        <translation>Overcurrent time</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="257"/>
        <source>Uninstall Condition</source>
        <translation>Unload condition</translation>
    </message>
</context>
<context>
    <name>DialogHandSetting</name>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandSetting.qml" line="29"/>
        <source>A hand on CAN takes no six-finger acceleration, speed or torque settings</source>
        <translation>A hand on CAN takes no six-finger acceleration, speed or torque settings</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandSetting.qml" line="82"/>
        <source>Finger mode</source>
        <translation>Finger mode</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandSetting.qml" line="94"/>
        <source>Finger</source>
        <translation>Finger</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandSetting.qml" line="95"/>
        <source>Location</source>
        <translation>Location</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandSetting.qml" line="96"/>
        <source>Acceleration</source>
        <translation>Acceleration</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandSetting.qml" line="97"/>
        <location filename="../qml/dialogs/hand/DialogHandSetting.qml" line="117"/>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandSetting.qml" line="98"/>
        <location filename="../qml/dialogs/hand/DialogHandSetting.qml" line="127"/>
        <source>Torque</source>
        <translation>Torque</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandSetting.qml" line="122"/>
        <source>Accelerate</source>
        <translation>Acceleration</translation>
    </message>
</context>
<context>
    <name>DialogImport</name>
    <message>
        <location filename="../qml/dialogs/arm/DialogImport.qml" line="47"/>
        <source>导入轨迹</source>
        <translation>Import track</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogImport.qml" line="194"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DialogImportTestStandard</name>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogImportTestStandard.qml" line="26"/>
        <source>导入测试标准</source>
        <translation>Import test standard</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogImportTestStandard.qml" line="69"/>
        <source>请先输入型号串</source>
        <translation>Enter the model code first</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogImportTestStandard.qml" line="77"/>
        <source>型号格式无法识别，需包含 WJxx-yy</source>
        <translation>Model code not recognised; it must contain WJxx-yy</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogImportTestStandard.qml" line="85"/>
        <source>型号中未识别到减速比（51/81/101/121）</source>
        <translation>No reduction ratio (51/81/101/121) found in the model code</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogImportTestStandard.qml" line="96"/>
        <source>未匹配到可预览的配置文件，请检查型号输入。</source>
        <translation>No configuration file to preview; check the model code.</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogImportTestStandard.qml" line="140"/>
        <source>无法匹配配置文件：请检查型号输入并确保存在对应配置文件。</source>
        <translation>No matching configuration file: check the model code and make sure the file exists.</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogImportTestStandard.qml" line="173"/>
        <source>导入检测项配置</source>
        <translation>Import test item configuration</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogImportTestStandard.qml" line="175"/>
        <source>XML files (*.xml)</source>
        <translation>XML files (*.xml)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogImportTestStandard.qml" line="199"/>
        <source>协议类型</source>
        <translation>Protocol type</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogImportTestStandard.qml" line="211"/>
        <source>型号输入（示例：KPL-WJ50-60-PRO-2-101-2E-EC）</source>
        <translation>Model code (example: KPL-WJ50-60-PRO-2-101-2E-EC)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogImportTestStandard.qml" line="233"/>
        <source>系列号（参考：KPL-JN5060-2E-2EG120057）</source>
        <translation>Serial number (e.g. KPL-JN5060-2E-2EG120057)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogImportTestStandard.qml" line="245"/>
        <source>请输入</source>
        <translation>Please enter</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogImportTestStandard.qml" line="253"/>
        <source>预期配置文件（型号+减速比精确匹配）</source>
        <translation>Expected configuration file (exact model and ratio match)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogImportTestStandard.qml" line="266"/>
        <source>硬件版本号</source>
        <translation>Hardware version</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogImportTestStandard.qml" line="267"/>
        <source>软件版本号</source>
        <translation>Software version</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogImportTestStandard.qml" line="268"/>
        <source>额定转速(0.01 hz)</source>
        <translation>Rated speed (0.01 Hz)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogImportTestStandard.qml" line="269"/>
        <source>启动电流标准(mA)</source>
        <translation>Start current standard (mA)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogImportTestStandard.qml" line="272"/>
        <source>速度环误差阈值(%)</source>
        <translation>Speed loop error threshold (%)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogImportTestStandard.qml" line="274"/>
        <source>位置环误差阈值(cnt)</source>
        <translation>Position loop error threshold (cnt)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogImportTestStandard.qml" line="276"/>
        <source>温度标准(高速, ℃)</source>
        <translation>Temperature standard (high speed, ℃)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogImportTestStandard.qml" line="277"/>
        <source>温度标准(位置, ℃)</source>
        <translation>Temperature standard (position, ℃)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogImportTestStandard.qml" line="304"/>
        <source>确认导入</source>
        <translation>Confirm import</translation>
    </message>
</context>
<context>
    <name>DialogInputActionName</name>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/sideToolBar/DialogInputActionName.qml" line="18"/>
        <source>保存新动作</source>
        <translation>Save as a new action</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/sideToolBar/DialogInputActionName.qml" line="40"/>
        <source>新动作名称:</source>
        <translation>New action name:</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/sideToolBar/DialogInputActionName.qml" line="52"/>
        <source>输入新动作名称</source>
        <translation>Enter a new action name</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/sideToolBar/DialogInputActionName.qml" line="66"/>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/sideToolBar/DialogInputActionName.qml" line="74"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DialogJaw</name>
    <message>
        <location filename="../qml/dialogs/arm/DialogJaw.qml" line="18"/>
        <location filename="../qml/dialogs/arm/DialogJaw.qml" line="32"/>
        <source>夹爪设置</source>
        <translation>Gripper</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogJaw.qml" line="57"/>
        <source>开</source>
        <translation>Open</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogJaw.qml" line="74"/>
        <source>合</source>
        <translation>Closed</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogJaw.qml" line="115"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DialogMessageProgressBar</name>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogMessageProgressBar.qml" line="58"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DialogMotorECATParameter</name>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="13"/>
        <source>ECAT参数设置</source>
        <translation>EtherCAT parameters</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="35"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="79"/>
        <source>位置环比例</source>
        <translation>Position loop P</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="36"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="80"/>
        <source>位置环微分</source>
        <translation>Position loop D</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="37"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="81"/>
        <source>速度环比例</source>
        <translation>Speed loop P</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="38"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="82"/>
        <source>速度环积分</source>
        <translation>Speed loop I</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="40"/>
        <source>电流环比例</source>
        <translation>Current loop P</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="41"/>
        <source>电流环积分</source>
        <translation>Current loop I</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="44"/>
        <source>扭矩环比例</source>
        <translation>Torque loop P</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="45"/>
        <source>扭矩环积分</source>
        <translation>Torque loop I</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="46"/>
        <source>扭矩环微分</source>
        <translation>Torque loop D</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="49"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="50"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="83"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="84"/>
        <source>温度保护</source>
        <translation>Temperature protection</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="49"/>
        <source>板温度保护值(℃)</source>
        <translation>Board temp. limit (℃)</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="50"/>
        <source>电机温度保护值(℃)</source>
        <translation>Motor temp. limit (℃)</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="53"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="54"/>
        <source>电压</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="53"/>
        <source>最大电压</source>
        <translation>Max. voltage</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="54"/>
        <source>最小电压</source>
        <translation>Min. voltage</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="56"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="57"/>
        <source>加速度</source>
        <translation>Acceleration</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="56"/>
        <source>最大正向加速度(0.01hz/s)</source>
        <translation>Max. fwd accel. (0.01hz/s)</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="57"/>
        <source>最大反向加速度(0.01hz/s)</source>
        <translation>Max. rev accel. (0.01hz/s)</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="58"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="59"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="60"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="87"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="88"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="89"/>
        <source>电流</source>
        <translation>Current</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="58"/>
        <source>最大正向电流(mA)</source>
        <translation>Max. pos. current (mA)</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="59"/>
        <source>最大负向电流(mA)</source>
        <translation>Max. neg. current (mA)</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="60"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="89"/>
        <source>最大电流绝对值</source>
        <translation>Max. absolute current</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="61"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="92"/>
        <source>速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="61"/>
        <source>最大轮廓速度(0.01 Hz)</source>
        <translation>Max. profile vel. (0.01 Hz)</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="62"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="63"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="64"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="66"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="68"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="69"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="93"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="94"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="95"/>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="62"/>
        <source>位置偏移(cnt)</source>
        <translation>Position offset (cnt)</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="63"/>
        <source>最大正向位置(cnt)</source>
        <translation>Max. fwd position (cnt)</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="64"/>
        <source>最大反向位置(cnt)</source>
        <translation>Max. rev position (cnt)</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="66"/>
        <source>输出端位置偏移</source>
        <translation>Output position offset</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="68"/>
        <source>输出端最大正向位置</source>
        <translation>Output max. fwd position</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="69"/>
        <source>输出端最大反向位置</source>
        <translation>Output max. rev position</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="71"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="72"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="73"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="74"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="75"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="77"/>
        <source>基本</source>
        <translation>Basic</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="71"/>
        <source>电机型号</source>
        <translation>Motor model</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="72"/>
        <source>硬件版本号</source>
        <translation>Hardware version</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="73"/>
        <source>软件版本号</source>
        <translation>Software version</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="74"/>
        <source>减速比</source>
        <translation>Reduction ratio</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="75"/>
        <source>编码器类型</source>
        <translation>Encoder type</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="77"/>
        <source>电池电压</source>
        <translation>Battery voltage</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="83"/>
        <source>板温度保护值</source>
        <translation>Board temperature limit</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="84"/>
        <source>电机温度保护值</source>
        <translation>Motor temperature limit</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="85"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="86"/>
        <source>轮廓速度</source>
        <translation>Profile velocity</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="85"/>
        <source>轮廓加速度</source>
        <translation>Profile acceleration</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="86"/>
        <source>轮廓减速度</source>
        <translation>Profile deceleration</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="87"/>
        <source>最大正电流</source>
        <translation>Max. positive current</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="88"/>
        <source>最小负电流</source>
        <translation>Min. negative current</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="90"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="91"/>
        <source>扭矩</source>
        <translation>Torque</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="90"/>
        <source>最大扭矩</source>
        <translation>Max. torque</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="91"/>
        <source>扭矩斜率</source>
        <translation>Torque slope</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="92"/>
        <source>最大速度</source>
        <translation>Max. speed</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="93"/>
        <source>位置偏移</source>
        <translation>Position offset</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="94"/>
        <source>最大正向位置</source>
        <translation>Max. forward position</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="95"/>
        <source>最大反向位置</source>
        <translation>Max. reverse position</translation>
    </message>
</context>
<context>
    <name>DialogMotorErrorInfo</name>
    <message>
        <location filename="../qml/dialogs/DialogMotorErrorInfo.qml" line="30"/>
        <source>软件错误</source>
        <translation>Software error</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorErrorInfo.qml" line="30"/>
        <source>电压过高</source>
        <translation>Overvoltage</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorErrorInfo.qml" line="30"/>
        <source>电压过低</source>
        <translation>Undervoltage</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorErrorInfo.qml" line="30"/>
        <source>启动错误</source>
        <translation>Start-up error</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorErrorInfo.qml" line="31"/>
        <source>速度反馈错误</source>
        <translation>Speed feedback error</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorErrorInfo.qml" line="31"/>
        <source>电流过大</source>
        <translation>Overcurrent</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorErrorInfo.qml" line="31"/>
        <source>编码器错误</source>
        <translation>Encoder error</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorErrorInfo.qml" line="31"/>
        <source>电机温度过高</source>
        <translation>Motor overtemperature</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorErrorInfo.qml" line="32"/>
        <source>电路板温度过高</source>
        <translation>Board overtemperature</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorErrorInfo.qml" line="32"/>
        <source>驱动芯片错误</source>
        <translation>Driver chip error</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorErrorInfo.qml" line="32"/>
        <source>EtherCAT通讯错误</source>
        <translation>EtherCAT communication error</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorErrorInfo.qml" line="32"/>
        <source>传感器错误</source>
        <translation>Sensor error</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorErrorInfo.qml" line="33"/>
        <source>温度错误</source>
        <translation>Temperature error</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorErrorInfo.qml" line="33"/>
        <source>通讯错误</source>
        <translation>Communication error</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorErrorInfo.qml" line="33"/>
        <source>跟随误差过大错误</source>
        <translation>Following error too large</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorErrorInfo.qml" line="37"/>
        <source>错误信息</source>
        <translation>Error information</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorErrorInfo.qml" line="111"/>
        <source>错误状态</source>
        <translation>Error state</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorErrorInfo.qml" line="120"/>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorErrorInfo.qml" line="130"/>
        <source>开始时间</source>
        <translation>Start time</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorErrorInfo.qml" line="138"/>
        <source>报错时间</source>
        <translation>Error time</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorErrorInfo.qml" line="167"/>
        <source>不再提示</source>
        <translation>Mute</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorErrorInfo.qml" line="174"/>
        <source>停止电机</source>
        <translation>Stop motor</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorErrorInfo.qml" line="182"/>
        <source>关闭所有</source>
        <translation>Close all</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorErrorInfo.qml" line="194"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DialogParaSet</name>
    <message>
        <location filename="../qml/dialogs/wifi/DialogParaSet.qml" line="23"/>
        <source>名称不能为空</source>
        <translation>The name must not be empty</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/DialogParaSet.qml" line="25"/>
        <source>目标主机地址须为IPv4地址，如 192.168.1.10</source>
        <translation>The target address must be an IPv4 address such as 192.168.1.10</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/DialogParaSet.qml" line="27"/>
        <source>本地主机地址须为IPv4地址</source>
        <translation>The local address must be an IPv4 address</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/DialogParaSet.qml" line="29"/>
        <source>本地主机端口须为1到65535之间的整数</source>
        <translation>The local port must be a whole number from 1 to 65535</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/DialogParaSet.qml" line="31"/>
        <source>目标主机端口须为1到65535之间的整数</source>
        <translation>The target port must be a whole number from 1 to 65535</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/DialogParaSet.qml" line="53"/>
        <source>客户端设置</source>
        <translation>Client settings</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/DialogParaSet.qml" line="95"/>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/DialogParaSet.qml" line="103"/>
        <source>本地主机地址</source>
        <translation>Local address</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/DialogParaSet.qml" line="110"/>
        <source>目标主机地址</source>
        <translation>Target address</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/DialogParaSet.qml" line="118"/>
        <source>本地主机端口</source>
        <translation>Local port</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/DialogParaSet.qml" line="126"/>
        <source>目标主机端口</source>
        <translation>Target port</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/DialogParaSet.qml" line="146"/>
        <source>设置</source>
        <translation>Set</translation>
    </message>
</context>
<context>
    <name>DialogPiecewisePID</name>
    <message>
        <location filename="../qml/dialogs/DialogPiecewisePID.qml" line="18"/>
        <source>分段式PID</source>
        <translation>Piecewise PID</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogPiecewisePID.qml" line="62"/>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogPiecewisePID.qml" line="72"/>
        <source>保存</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>DialogPromptNotFoundMotor</name>
    <message>
        <location filename="../qml/dialogs/DialogPromptNotFoundMotor.qml" line="13"/>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogPromptNotFoundMotor.qml" line="30"/>
        <source>未搜索到电机，请检查设备连接、通讯方式、通道和波特率</source>
        <translation>No motor found. Please check the device connection, protocol, channel and bit rate.</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogPromptNotFoundMotor.qml" line="39"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DialogSearchHand</name>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="44"/>
        <source>无法创建机械手控制器</source>
        <translation>No hand controller could be created</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="45"/>
        <source>启动失败</source>
        <translation>Start failed</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="46"/>
        <source>读取设备信息失败</source>
        <translation>Failed to read the device information</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="47"/>
        <source>初始化失败</source>
        <translation>Initialisation failed</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="48"/>
        <source>USB-CAN设备不存在或USB掉线</source>
        <translation>USB-CAN adapter not found or USB disconnected</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="49"/>
        <source>设备被占用，请检查是否已连接其它主站或者是否已连接USB-CAN设备</source>
        <translation>The device is in use. Please check whether another master is connected or whether the USB-CAN adapter is connected</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="57"/>
        <source>1.5 stop bits cannot be set on this system; choose 1 or 2</source>
        <translation>1.5 stop bits cannot be set on this system; choose 1 or 2</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="117"/>
        <source>The remote target of these ports is no longer chosen; search again</source>
        <translation>The remote target of these ports is no longer chosen; search again</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="127"/>
        <source>The port %1 is not present on this computer; search again</source>
        <translation>The port %1 is not present on this computer; search again</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="98"/>
        <source>No port is chosen; search again</source>
        <translation>No port is chosen; search again</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="99"/>
        <source>The port name %1 is longer than 99 bytes and cannot be opened</source>
        <translation>The port name %1 is longer than 99 bytes and cannot be opened</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="100"/>
        <source>The port name %1 holds characters outside Latin-1 and cannot be opened</source>
        <translation>The port name %1 holds characters outside Latin-1 and cannot be opened</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="159"/>
        <source>Opening the hand failed (code %1)</source>
        <translation>Opening the hand failed (code %1)</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="186"/>
        <source>HandSearch</source>
        <translation>Hand search</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="203"/>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="332"/>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="443"/>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="230"/>
        <source>RS485</source>
        <translation>RS485</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="231"/>
        <source> CAN </source>
        <translation> CAN </translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="253"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="260"/>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="392"/>
        <source>Baudrate</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="274"/>
        <source>Databit</source>
        <translation>Data bits</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="287"/>
        <source>Stopbit</source>
        <translation>Stop bits</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="298"/>
        <source>Checkbit</source>
        <translation>Parity</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="300"/>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="307"/>
        <source>RemoteConnection</source>
        <translation>Remote connection</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="338"/>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="449"/>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="346"/>
        <source>设置</source>
        <translation>Apply</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="372"/>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="382"/>
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="403"/>
        <source>id</source>
        <translation>ID</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="409"/>
        <source>Start ID</source>
        <translation>Start ID</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="421"/>
        <source>End ID</source>
        <translation>End ID</translation>
    </message>
</context>
<context>
    <name>DialogSearchMotor</name>
    <message>
        <location filename="../qml/dialogs/DialogSearchMotor.qml" line="17"/>
        <source>搜索电机</source>
        <translation>Search motors</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogSearchMotor.qml" line="29"/>
        <source>ID在0~127之间，且开始ID不允许大于结束ID!</source>
        <translation>IDs must lie between 0 and 127, and the start ID must not exceed the end ID!</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogSearchMotor.qml" line="59"/>
        <source>通道1</source>
        <translation>Channel 1</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogSearchMotor.qml" line="60"/>
        <source>通道2</source>
        <translation>Channel 2</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogSearchMotor.qml" line="84"/>
        <source>设备号</source>
        <translation>Device index</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogSearchMotor.qml" line="89"/>
        <source>通讯方式</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogSearchMotor.qml" line="94"/>
        <source>通道选择</source>
        <translation>Channel</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogSearchMotor.qml" line="99"/>
        <source>波特率</source>
        <translation>Bit rate</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogSearchMotor.qml" line="104"/>
        <source>超时时间</source>
        <translation>Time-out</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogSearchMotor.qml" line="109"/>
        <source>搜索ID范围</source>
        <translation>ID range</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogSearchMotor.qml" line="115"/>
        <source>开始</source>
        <translation>Start </translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogSearchMotor.qml" line="121"/>
        <source>结束</source>
        <translation>End </translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogSearchMotor.qml" line="129"/>
        <source>搜索中</source>
        <translation>Searching</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogSearchMotor.qml" line="129"/>
        <source>搜索</source>
        <translation>Search</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogSearchMotor.qml" line="139"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DialogSetCommu</name>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogSetCommu.qml" line="85"/>
        <source>%1须为整数</source>
        <translation>%1 must be a whole number</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogSetCommu.qml" line="131"/>
        <source>设置通信参数</source>
        <translation>Communication settings</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogSetCommu.qml" line="206"/>
        <source>设备号</source>
        <translation>Device No.</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogSetCommu.qml" line="207"/>
        <source>CAN设备号</source>
        <translation>CAN device number</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogSetCommu.qml" line="214"/>
        <source>通讯方式</source>
        <translation>Adapter</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogSetCommu.qml" line="222"/>
        <source>通道选择</source>
        <translation>Channel</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogSetCommu.qml" line="223"/>
        <source>CAN通道号</source>
        <translation>CAN channel number</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogSetCommu.qml" line="230"/>
        <source>波特率</source>
        <translation>Bit rate</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogSetCommu.qml" line="238"/>
        <source>CAN ID</source>
        <translation>CAN ID</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogSetCommu.qml" line="246"/>
        <source>自动匹配CAN ID</source>
        <translation>Match CAN ID automatically</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogSetCommu.qml" line="257"/>
        <source>开启</source>
        <translation>On</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogSetCommu.qml" line="258"/>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogSetCommu.qml" line="265"/>
        <location filename="../qml/UserDef/Dialog/DialogSetCommu.qml" line="329"/>
        <source>远端连接</source>
        <translation>Remote target</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogSetCommu.qml" line="279"/>
        <location filename="../qml/UserDef/Dialog/DialogSetCommu.qml" line="343"/>
        <source>设置</source>
        <translation>Set</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogSetCommu.qml" line="297"/>
        <source>主站设备号</source>
        <translation>Master No.</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogSetCommu.qml" line="305"/>
        <source>主站设备类型</source>
        <translation>Master type</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogSetCommu.qml" line="313"/>
        <source>周期时间</source>
        <translation>Cycle time</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogSetCommu.qml" line="321"/>
        <source>从站地址</source>
        <translation>Slave address</translation>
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
        <location filename="../qml/dialogs/DialogSetting.qml" line="41"/>
        <location filename="../qml/dialogs/DialogSetting.qml" line="87"/>
        <source>深色</source>
        <translation>Dark</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogSetting.qml" line="42"/>
        <location filename="../qml/dialogs/DialogSetting.qml" line="88"/>
        <source>浅色</source>
        <translation>Light</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogSetting.qml" line="56"/>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogSetting.qml" line="73"/>
        <source>主题</source>
        <translation>Theme</translation>
    </message>
</context>
<context>
    <name>DialogStLinkProgram</name>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogStLinkProgram.qml" line="13"/>
        <source>ST-Link烧录</source>
        <translation>ST-Link programming</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogStLinkProgram.qml" line="46"/>
        <source>烧录失败，执行文件:</source>
        <translation>Programming failed, executable: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogStLinkProgram.qml" line="46"/>
        <location filename="../qml/UserDef/Dialog/DialogStLinkProgram.qml" line="51"/>
        <source>不存在</source>
        <translation> does not exist</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogStLinkProgram.qml" line="49"/>
        <location filename="../qml/UserDef/Dialog/DialogStLinkProgram.qml" line="51"/>
        <location filename="../qml/UserDef/Dialog/DialogStLinkProgram.qml" line="53"/>
        <source>烧录失败，Bin文件:</source>
        <translation>Programming failed, BIN file: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogStLinkProgram.qml" line="49"/>
        <location filename="../qml/UserDef/Dialog/DialogStLinkProgram.qml" line="53"/>
        <source>不是可烧录的文件</source>
        <translation> is not a file that can be programmed</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogStLinkProgram.qml" line="63"/>
        <source>将执行以下命令（会整片擦除并设置读保护），是否继续？</source>
        <translation>This command will run (it erases the whole chip and sets the read protection). Continue?</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogStLinkProgram.qml" line="74"/>
        <source>烧录中，请稍后~</source>
        <translation>Programming, please wait~</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogStLinkProgram.qml" line="86"/>
        <source>烧录超时，烧录程序仍在运行，请等待其结束</source>
        <translation>Programming timed out; the programmer is still running, please wait for its end</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogStLinkProgram.qml" line="88"/>
        <source>烧录失败，烧录超时</source>
        <translation>Programming failed, timed out</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogStLinkProgram.qml" line="101"/>
        <source>烧录成功，请重启。</source>
        <translation>Programming succeeded, please restart.</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogStLinkProgram.qml" line="105"/>
        <source>烧录失败，执行失败。</source>
        <translation>Programming failed, the programmer could not run.</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogStLinkProgram.qml" line="112"/>
        <source>无输出</source>
        <translation>no output</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogStLinkProgram.qml" line="113"/>
        <source>烧录失败：</source>
        <translation>Programming failed: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogStLinkProgram.qml" line="113"/>
        <source>烧录程序退出码: </source>
        <translation>Programmer exit code: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogStLinkProgram.qml" line="150"/>
        <location filename="../qml/UserDef/Dialog/DialogStLinkProgram.qml" line="175"/>
        <source>ST-Link执行文件</source>
        <translation>ST-Link executable</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogStLinkProgram.qml" line="184"/>
        <source>BIN文件目录</source>
        <translation>BIN file folder</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogStLinkProgram.qml" line="200"/>
        <source>BIN文件名</source>
        <translation>BIN file name</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogStLinkProgram.qml" line="217"/>
        <source>日志</source>
        <translation>Log</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogStLinkProgram.qml" line="247"/>
        <source>烧录</source>
        <translation>Program</translation>
    </message>
</context>
<context>
    <name>DialogStep</name>
    <message>
        <location filename="../qml/dialogs/DialogStep.qml" line="45"/>
        <source>步进(RAD)</source>
        <translation>Step (rad)</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogStep.qml" line="58"/>
        <source>0.3</source>
        <translation>0.3</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogStep.qml" line="59"/>
        <source>0.1</source>
        <translation>0.1</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogStep.qml" line="60"/>
        <source>0.15</source>
        <translation>0.15</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogStep.qml" line="66"/>
        <source>0.5</source>
        <translation>0.5</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogStep.qml" line="67"/>
        <source>1.05</source>
        <translation>1.05</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogStep.qml" line="68"/>
        <source>6.05</source>
        <translation>6.05</translation>
    </message>
</context>
<context>
    <name>DialogStepRpy</name>
    <message>
        <location filename="../qml/dialogs/arm/DialogStepRpy.qml" line="15"/>
        <source>步长</source>
        <translation>Step</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogStepRpy.qml" line="33"/>
        <source>X-Y-Z</source>
        <translation>X-Y-Z</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogStepRpy.qml" line="43"/>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogStepRpy.qml" line="153"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DialogStopCollectPrompt</name>
    <message>
        <location filename="../qml/dialogs/DialogStopCollectPrompt.qml" line="18"/>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogStopCollectPrompt.qml" line="28"/>
        <source>关闭后数据采集将会停止并且清空，请确定是否关闭!</source>
        <translation>Closing stops the data collection and clears its data. Close anyway?</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogStopCollectPrompt.qml" line="36"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogStopCollectPrompt.qml" line="50"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DialogUdp</name>
    <message>
        <location filename="../qml/dialogs/wifi/DialogUdp.qml" line="31"/>
        <source>请选择本地主机地址</source>
        <translation>Choose a local address</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/DialogUdp.qml" line="35"/>
        <source>端口须为1到65535之间的整数</source>
        <translation>The port must be a whole number from 1 to 65535</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/DialogUdp.qml" line="42"/>
        <source>服务端启动失败：无法绑定 %1:%2</source>
        <translation>The server could not start: %1:%2 cannot be bound</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/DialogUdp.qml" line="50"/>
        <source>服务端设置</source>
        <translation>Server settings</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/DialogUdp.qml" line="78"/>
        <source>本地主机地址</source>
        <translation>Local address</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/DialogUdp.qml" line="96"/>
        <source>0.0.0.0 表示本机的所有网络接口：任何网络上的客户端都可以请求连接。</source>
        <translation>0.0.0.0 means every network interface of this PC: clients on any network can ask to connect.</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/DialogUdp.qml" line="87"/>
        <source>本地主机端口</source>
        <translation>Local port</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/DialogUdp.qml" line="118"/>
        <source>已连接的客户端</source>
        <translation>Connected clients</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/DialogUdp.qml" line="125"/>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/DialogUdp.qml" line="158"/>
        <source>断开</source>
        <translation>End link</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/DialogUdp.qml" line="167"/>
        <source>允许的客户端地址</source>
        <translation>Allowed client addresses</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/DialogUdp.qml" line="175"/>
        <source>无：每个请求连接的地址都会先询问您</source>
        <translation>None: you are asked about every address that asks to connect</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/DialogUdp.qml" line="197"/>
        <source>移除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/DialogUdp.qml" line="106"/>
        <source>关闭</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/DialogUdp.qml" line="106"/>
        <source>启动</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>DialogUrl</name>
    <message>
        <location filename="../qml/dialogs/robot/DialogUrl.qml" line="27"/>
        <source>URL设置</source>
        <translation>URL settings</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/robot/DialogUrl.qml" line="78"/>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/robot/DialogUrl.qml" line="99"/>
        <source>端口号</source>
        <translation>Port</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/robot/DialogUrl.qml" line="155"/>
        <source>搜索</source>
        <translation>Search</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/robot/DialogUrl.qml" line="164"/>
        <source>断开连接</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/robot/DialogUrl.qml" line="164"/>
        <source>连接</source>
        <translation>Connect</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/robot/DialogUrl.qml" line="169"/>
        <source>地址无效：%1</source>
        <translation>Invalid address: %1</translation>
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
        <location filename="../qml/dialogs/robot/DialogWarning.qml" line="96"/>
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
    <name>DialogWifi</name>
    <message>
        <location filename="../qml/dialogs/arm/DialogWifi.qml" line="20"/>
        <location filename="../qml/dialogs/arm/DialogWifi.qml" line="64"/>
        <source>一公斤</source>
        <translation>1 kg</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogWifi.qml" line="21"/>
        <location filename="../qml/dialogs/arm/DialogWifi.qml" line="65"/>
        <source>两公斤</source>
        <translation>2 kg</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogWifi.qml" line="22"/>
        <location filename="../qml/dialogs/arm/DialogWifi.qml" line="66"/>
        <source>三公斤</source>
        <translation>3 kg</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogWifi.qml" line="46"/>
        <location filename="../qml/dialogs/arm/DialogWifi.qml" line="55"/>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogWifi.qml" line="76"/>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogWifi.qml" line="88"/>
        <source>192.168.</source>
        <translation>192.168.</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogWifi.qml" line="93"/>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogWifi.qml" line="105"/>
        <source>9999</source>
        <translation>9999</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogWifi.qml" line="110"/>
        <source>机械臂负载</source>
        <translation>Arm load</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogWifi.qml" line="148"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/EditorWindow.qml" line="26"/>
        <source>动作编辑器</source>
        <translation>Action editor</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/EditorWindow.qml" line="292"/>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/EditorWindow.qml" line="293"/>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/EditorWindow.qml" line="294"/>
        <source>加载</source>
        <translation>Load</translation>
    </message>
</context>
<context>
    <name>FirmwareImageChoices</name>
    <message>
        <location filename="../qml/UserDef/Dialog/FirmwareImageChoices.qml" line="70"/>
        <source>单编码器</source>
        <translation>Single encoder</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/FirmwareImageChoices.qml" line="71"/>
        <source>双编码器</source>
        <translation>Dual encoder</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/FirmwareImageChoices.qml" line="72"/>
        <source>青禾</source>
        <translation>MorVelt</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/FirmwareImageChoices.qml" line="73"/>
        <source>澄舟</source>
        <translation>PaxDorin</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/FirmwareImageChoices.qml" line="74"/>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/FirmwareImageChoices.qml" line="75"/>
        <source>有</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/FirmwareImageChoices.qml" line="85"/>
        <source>驱动器类型</source>
        <translation>Driver type</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/FirmwareImageChoices.qml" line="96"/>
        <source>电机型号</source>
        <translation>Motor model</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/FirmwareImageChoices.qml" line="107"/>
        <source>编码器数量</source>
        <translation>Encoder count</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/FirmwareImageChoices.qml" line="117"/>
        <source>编码器类型</source>
        <translation>Encoder type</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/FirmwareImageChoices.qml" line="127"/>
        <source>刹车类型</source>
        <translation>Brake type</translation>
    </message>
</context>
<context>
    <name>FunBtn</name>
    <message>
        <location filename="../qml/components/FunBtn.qml" line="23"/>
        <source>功能模块</source>
        <translation>Functions</translation>
    </message>
</context>
<context>
    <name>GlobalConfig</name>
    <message>
        <location filename="../qml/components/GlobalConfig.qml" line="239"/>
        <source>深色</source>
        <translation>Dark</translation>
    </message>
    <message>
        <location filename="../qml/components/GlobalConfig.qml" line="437"/>
        <source>浅色</source>
        <translation>Light</translation>
    </message>
</context>
<context>
    <name>GlobalFunction</name>
    <message>
        <location filename="../qml/js/GlobalFunction.js" line="27"/>
        <source>无分组</source>
        <translation>No group</translation>
    </message>
</context>
<context>
    <name>GroupCheckbox</name>
    <message>
        <location filename="../qml/components/GroupCheckbox.qml" line="40"/>
        <source>Track 1</source>
        <translation>Track 1</translation>
    </message>
    <message>
        <location filename="../qml/components/GroupCheckbox.qml" line="58"/>
        <source>播放</source>
        <translation>Play</translation>
    </message>
    <message>
        <location filename="../qml/components/GroupCheckbox.qml" line="67"/>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../qml/components/GroupCheckbox.qml" line="76"/>
        <source>拖动</source>
        <translation>Drag</translation>
    </message>
    <message>
        <location filename="../qml/components/GroupCheckbox.qml" line="76"/>
        <source>结束</source>
        <translation>End</translation>
    </message>
    <message>
        <location filename="../qml/components/GroupCheckbox.qml" line="87"/>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>HandButton</name>
    <message>
        <location filename="../qml/components/basic/hand/HandButton.qml" line="50"/>
        <source>Button</source>
        <translation>Button</translation>
    </message>
</context>
<context>
    <name>HandButtonGrey</name>
    <message>
        <location filename="../qml/components/basic/hand/HandButtonGrey.qml" line="6"/>
        <source>Open</source>
        <translation>Open</translation>
    </message>
</context>
<context>
    <name>HandControlPage</name>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="50"/>
        <source>The hand stopped answering; it is closed</source>
        <translation>The hand stopped answering; it is closed</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="51"/>
        <source>The hand does not answer; check the connection and its settings</source>
        <translation>The hand does not answer; check the connection and its settings</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="203"/>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="216"/>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="227"/>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="253"/>
        <source>StretchMove</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="254"/>
        <source>GripMove</source>
        <translation>Grip</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="255"/>
        <source>ForeMove</source>
        <translation>Index</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="256"/>
        <source>MiddleMove</source>
        <translation>Middle</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="257"/>
        <source>RingMove</source>
        <translation>Ring</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="258"/>
        <source>LittleMove</source>
        <translation>Little</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="259"/>
        <source>OKMove</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="328"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="329"/>
        <source>Draw</source>
        <translation>Draw</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="378"/>
        <source>Thumb up</source>
        <translation>Thumb up</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="379"/>
        <source>Thumb down</source>
        <translation>Thumb down</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="380"/>
        <source>Index finger</source>
        <translation>Index finger</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="381"/>
        <source>Middle finger</source>
        <translation>Middle finger</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="382"/>
        <source>Ring finger</source>
        <translation>Ring finger</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="383"/>
        <source>Little finger</source>
        <translation>Little finger</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="400"/>
        <source>Stop querying</source>
        <translation>Stop querying</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="400"/>
        <source>Start querying</source>
        <translation>Start querying</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="448"/>
        <source>ThumbUp</source>
        <translation>Thumb up</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="449"/>
        <source>ThumbDown</source>
        <translation>Thumb down</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="450"/>
        <source>IndexFinger</source>
        <translation>Index finger</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="451"/>
        <source>MiddleFinger</source>
        <translation>Middle finger</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="452"/>
        <source>RingFinger</source>
        <translation>Ring finger</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="453"/>
        <source>LittleFinger</source>
        <translation>Little finger</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="479"/>
        <source>Stop drawing</source>
        <translation>Stop drawing</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="479"/>
        <source>Start drawing</source>
        <translation>Start drawing</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="500"/>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="512"/>
        <source>grid</source>
        <translation>Grid</translation>
    </message>
</context>
<context>
    <name>HandDebugFrame</name>
    <message>
        <location filename="../qml/components/hand/HandDebugFrame.qml" line="68"/>
        <source>Send</source>
        <translation>Send</translation>
    </message>
</context>
<context>
    <name>HandDebugImageRec</name>
    <message>
        <location filename="../qml/components/hand/HandDebugImageRec.qml" line="11"/>
        <source>text</source>
        <translation>text</translation>
    </message>
    <message>
        <location filename="../qml/components/hand/HandDebugImageRec.qml" line="12"/>
        <source>0</source>
        <translation>0</translation>
    </message>
</context>
<context>
    <name>HandDebugRec</name>
    <message>
        <location filename="../qml/components/hand/HandDebugRec.qml" line="40"/>
        <source>text</source>
        <translation>text</translation>
    </message>
</context>
<context>
    <name>HandFingerCommandPanel</name>
    <message>
        <location filename="../qml/components/hand/HandFingerCommandPanel.qml" line="69"/>
        <source>Joint Operation</source>
        <translation>Joint Operation</translation>
    </message>
    <message>
        <location filename="../qml/components/hand/HandFingerCommandPanel.qml" line="93"/>
        <source> All</source>
        <translation> All</translation>
    </message>
    <message>
        <location filename="../qml/components/hand/HandFingerCommandPanel.qml" line="116"/>
        <source>Thumb up</source>
        <translation>Thumb up</translation>
    </message>
    <message>
        <location filename="../qml/components/hand/HandFingerCommandPanel.qml" line="124"/>
        <source>Thumb down</source>
        <translation>Thumb down</translation>
    </message>
    <message>
        <location filename="../qml/components/hand/HandFingerCommandPanel.qml" line="132"/>
        <source>Index finger</source>
        <translation>Index finger</translation>
    </message>
    <message>
        <location filename="../qml/components/hand/HandFingerCommandPanel.qml" line="140"/>
        <source>Middle finger</source>
        <translation>Middle finger</translation>
    </message>
    <message>
        <location filename="../qml/components/hand/HandFingerCommandPanel.qml" line="148"/>
        <source>Ring finger</source>
        <translation>Ring finger</translation>
    </message>
    <message>
        <location filename="../qml/components/hand/HandFingerCommandPanel.qml" line="156"/>
        <source>Little finger</source>
        <translation>Little finger</translation>
    </message>
    <message>
        <location filename="../qml/components/hand/HandFingerCommandPanel.qml" line="189"/>
        <source>Continuous Send</source>
        <translation>Continuous Send</translation>
    </message>
    <message>
        <location filename="../qml/components/hand/HandFingerCommandPanel.qml" line="255"/>
        <source>Send</source>
        <translation>Send</translation>
    </message>
</context>
<context>
    <name>HandMainWindowData</name>
    <message>
        <location filename="../qml/components/hand/HandMainWindowData.qml" line="7"/>
        <source>大拇指上段</source>
        <translation>Thumb up</translation>
    </message>
    <message>
        <location filename="../qml/components/hand/HandMainWindowData.qml" line="37"/>
        <source>temperature</source>
        <translation>temperature</translation>
    </message>
    <message>
        <location filename="../qml/components/hand/HandMainWindowData.qml" line="38"/>
        <source>position</source>
        <translation>position</translation>
    </message>
    <message>
        <location filename="../qml/components/hand/HandMainWindowData.qml" line="39"/>
        <source>voltage</source>
        <translation>voltage</translation>
    </message>
    <message>
        <location filename="../qml/components/hand/HandMainWindowData.qml" line="40"/>
        <source>load</source>
        <translation>load</translation>
    </message>
</context>
<context>
    <name>HandMenu</name>
    <message>
        <location filename="../qml/UserDef/Menu/HandLinkWait.qml" line="29"/>
        <source>机械手在远程目标 %1 的串口 %2 上无应答</source>
        <translation>the hand does not answer on serial port %2 of the remote target %1</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/HandMenu.qml" line="96"/>
        <location filename="../qml/UserDef/Menu/HandMenu.qml" line="101"/>
        <location filename="../qml/UserDef/Menu/HandMenu.qml" line="107"/>
        <location filename="../qml/UserDef/Menu/HandMenu.qml" line="136"/>
        <source>设备连接失败！</source>
        <translation>Connecting the device failed!</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/HandMenu.qml" line="96"/>
        <location filename="../qml/UserDef/Menu/HandMenu.qml" line="107"/>
        <source>(状态码 %1)</source>
        <translation>(status code %1)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/HandMenu.qml" line="101"/>
        <source>串口 %1 不存在</source>
        <translation>serial port %1 does not exist</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/HandMenu.qml" line="136"/>
        <source>机械手在串口 %1 上无应答</source>
        <translation>the hand does not answer on serial port %1</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/HandMenu.qml" line="187"/>
        <source>设置通信参数</source>
        <translation>Communication settings</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/HandMenu.qml" line="194"/>
        <source>连接</source>
        <translation>Connect</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/HandMenu.qml" line="201"/>
        <source>断开</source>
        <translation>Disconnect</translation>
    </message>
</context>
<context>
    <name>HandSettingGrid</name>
    <message>
        <location filename="../qml/components/hand/HandSettingGrid.qml" line="52"/>
        <source>Thumb up</source>
        <translation>Thumb up</translation>
    </message>
    <message>
        <location filename="../qml/components/hand/HandSettingGrid.qml" line="53"/>
        <source>Thumb dowm</source>
        <translation>Thumb down</translation>
    </message>
    <message>
        <location filename="../qml/components/hand/HandSettingGrid.qml" line="54"/>
        <source>Index finger</source>
        <translation>Index finger</translation>
    </message>
    <message>
        <location filename="../qml/components/hand/HandSettingGrid.qml" line="55"/>
        <source>Middle finger</source>
        <translation>Middle finger</translation>
    </message>
    <message>
        <location filename="../qml/components/hand/HandSettingGrid.qml" line="56"/>
        <source>Ring finger</source>
        <translation>Ring finger</translation>
    </message>
    <message>
        <location filename="../qml/components/hand/HandSettingGrid.qml" line="57"/>
        <source>Little finger</source>
        <translation>Little finger</translation>
    </message>
</context>
<context>
    <name>HandSliderSpinRec</name>
    <message>
        <location filename="../qml/components/basic/hand/HandSliderSpinRec.qml" line="8"/>
        <source>position</source>
        <translation>position</translation>
    </message>
</context>
<context>
    <name>HandSwitch</name>
    <message>
        <location filename="../qml/components/basic/hand/HandSwitch.qml" line="52"/>
        <source>TEXT</source>
        <translation>TEXT</translation>
    </message>
</context>
<context>
    <name>HumanoidSocket</name>
    <message>
        <location filename="../operations/HumanoidSocket.cpp" line="61"/>
        <source>Messages can only be sent when the socket is open.</source>
        <translation>Messages can only be sent when the socket is open.</translation>
    </message>
    <message>
        <location filename="../operations/HumanoidSocket.cpp" line="103"/>
        <source>机器人发来的消息超过 %1 字节，连接已断开</source>
        <translation>The robot sent a message longer than %1 bytes; the link was closed</translation>
    </message>
</context>
<context>
    <name>I_Node</name>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/I_Node.qml" line="24"/>
        <source>节点</source>
        <translation>Node</translation>
    </message>
</context>
<context>
    <name>IfNode</name>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/IfNode.qml" line="13"/>
        <source>条件判断</source>
        <translation>Condition</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/IfNode.qml" line="48"/>
        <source>选中3D模型: </source>
        <translation>Selected 3D model: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/IfNode.qml" line="50"/>
        <source>未选中3D模型!</source>
        <translation>No 3D model selected!</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/IfNode.qml" line="51"/>
        <source>请输入或选择模型</source>
        <translation>Enter or pick a model</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/IfNode.qml" line="104"/>
        <source>关节:</source>
        <translation>Joint:</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/IfNode.qml" line="115"/>
        <source>双击此处选择</source>
        <translation>Double-click here to pick</translation>
    </message>
</context>
<context>
    <name>ImBtn</name>
    <message>
        <location filename="../qml/components/ImBtn.qml" line="30"/>
        <source>关节</source>
        <translation>Joint</translation>
    </message>
</context>
<context>
    <name>ImportDataHelper</name>
    <message>
        <location filename="../qualitytest/ImportDataHelper.cpp" line="38"/>
        <source>选择CSV文件</source>
        <translation>Choose a CSV file</translation>
    </message>
</context>
<context>
    <name>JSNode</name>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/JSNode.qml" line="8"/>
        <source>JS Node</source>
        <translation>JS Node</translation>
    </message>
</context>
<context>
    <name>JawBtn</name>
    <message>
        <location filename="../qml/components/JawBtn.qml" line="25"/>
        <source>开</source>
        <translation>O</translation>
    </message>
    <message>
        <location filename="../qml/components/JawBtn.qml" line="25"/>
        <source>合</source>
        <translation>C</translation>
    </message>
</context>
<context>
    <name>JointLimitQuestion</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>JointPageController</name>
    <message>
        <source>电机</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>连接失败：没有空闲的控制器</source>
        <translation>Connection failed: no free controller</translation>
    </message>
    <message>
        <source>连接失败，错误码：</source>
        <translation>connection failed, error code: </translation>
    </message>
    <message>
        <source>请选择机器！</source>
        <translation>Please select a device!</translation>
    </message>
    <message>
        <source>电机运行中，请先停止电机再搜索</source>
        <translation>A motor is running: stop it before searching</translation>
    </message>
</context>
<context>
    <name>JointParameterRows</name>
    <message>
        <source>波特率</source>
        <translation>Bit rate</translation>
    </message>
    <message>
        <source>基本</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>CAN ID</source>
        <translation>CAN ID</translation>
    </message>
    <message>
        <source>位置环比例</source>
        <translation>Position loop P</translation>
    </message>
    <message>
        <source>位置环微分</source>
        <translation>Position loop D</translation>
    </message>
    <message>
        <source>速度环比例</source>
        <translation>Speed loop P</translation>
    </message>
    <message>
        <source>速度环积分</source>
        <translation>Speed loop I</translation>
    </message>
    <message>
        <source>电流环比例</source>
        <translation>Current loop P</translation>
    </message>
    <message>
        <source>电流环积分</source>
        <translation>Current loop I</translation>
    </message>
    <message>
        <source>扭矩环比例</source>
        <translation>Torque loop P</translation>
    </message>
    <message>
        <source>扭矩环积分</source>
        <translation>Torque loop I</translation>
    </message>
    <message>
        <source>扭矩环微分</source>
        <translation>Torque loop D</translation>
    </message>
    <message>
        <source>温度保护</source>
        <translation>Temperature protection</translation>
    </message>
    <message>
        <source>板温度保护值(℃)</source>
        <translation>Board temp. limit (℃)</translation>
    </message>
    <message>
        <source>电机温度保护值(℃)</source>
        <translation>Motor temp. limit (℃)</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>最大电压(V)</source>
        <translation>Max. voltage (V)</translation>
    </message>
    <message>
        <source>最小电压(V)</source>
        <translation>Min. voltage (V)</translation>
    </message>
    <message>
        <source>加速度</source>
        <translation>Acceleration</translation>
    </message>
    <message>
        <source>最大正向加速度(0.01Hz/ms)</source>
        <translation>Max. fwd accel. (0.01Hz/ms)</translation>
    </message>
    <message>
        <source>最大反向加速度(0.01Hz/ms)</source>
        <translation>Max. rev accel. (0.01Hz/ms)</translation>
    </message>
    <message>
        <source>轮廓加速度(cnt/s/s)</source>
        <translation>Profile accel. (cnt/s/s)</translation>
    </message>
    <message>
        <source>轮廓加加速度(cnt/s/s)</source>
        <translation>Profile jerk (cnt/s/s)</translation>
    </message>
    <message>
        <source>电流</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>最大正电流(mA)</source>
        <translation>Max. pos. current (mA)</translation>
    </message>
    <message>
        <source>最小负电流(mA)</source>
        <translation>Min. neg. current (mA)</translation>
    </message>
    <message>
        <source>最大电流绝对值(mA)</source>
        <translation>Max. abs. current (mA)</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>最大正向允许速度(0.01Hz)</source>
        <translation>Max. fwd speed (0.01Hz)</translation>
    </message>
    <message>
        <source>最大反向允许速度(0.01Hz)</source>
        <translation>Max. rev speed (0.01Hz)</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>位置偏移(cnt)</source>
        <translation>Position offset (cnt)</translation>
    </message>
    <message>
        <source>最大正向位置(cnt)</source>
        <translation>Max. fwd position (cnt)</translation>
    </message>
    <message>
        <source>最大反向位置(cnt)</source>
        <translation>Max. rev position (cnt)</translation>
    </message>
    <message>
        <source>编码偏移</source>
        <translation>Encoder offset</translation>
    </message>
    <message>
        <source>输出端位置偏移(cnt)</source>
        <translation>Output pos. offset (cnt)</translation>
    </message>
    <message>
        <source>输出端最大正向位置(cnt)</source>
        <translation>Output max. fwd pos. (cnt)</translation>
    </message>
    <message>
        <source>输出端最大反向位置(cnt)</source>
        <translation>Output max. rev pos. (cnt)</translation>
    </message>
    <message>
        <source>SN码</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>电机型号</source>
        <translation>Motor model</translation>
    </message>
    <message>
        <source>温度传感器类型</source>
        <translation>Temperature sensor type</translation>
    </message>
    <message>
        <source>硬件版本号</source>
        <translation>Hardware version</translation>
    </message>
    <message>
        <source>软件版本号</source>
        <translation>Software version</translation>
    </message>
    <message>
        <source>电池电压</source>
        <translation>Battery voltage</translation>
    </message>
    <message>
        <source>减速比</source>
        <translation>Reduction ratio</translation>
    </message>
    <message>
        <source>编码器工作模式</source>
        <translation>Encoder mode</translation>
    </message>
    <message>
        <source>8字节指令控制模式</source>
        <translation>8-byte command mode</translation>
    </message>
    <message>
        <source>刹车类型</source>
        <translation>Brake type</translation>
    </message>
    <message>
        <source>电机极对数</source>
        <translation>Motor pole pairs</translation>
    </message>
    <message>
        <source>采样电阻</source>
        <translation>Shunt resistor</translation>
    </message>
    <message>
        <source>板温度保护值</source>
        <translation>Board temperature limit</translation>
    </message>
    <message>
        <source>电机温度保护值</source>
        <translation>Motor temperature limit</translation>
    </message>
    <message>
        <source>轮廓速度</source>
        <translation>Profile velocity</translation>
    </message>
    <message>
        <source>轮廓加速度</source>
        <translation>Profile acceleration</translation>
    </message>
    <message>
        <source>轮廓减速度</source>
        <translation>Profile deceleration</translation>
    </message>
    <message>
        <source>最大正电流</source>
        <translation>Max. positive current</translation>
    </message>
    <message>
        <source>最小负电流</source>
        <translation>Min. negative current</translation>
    </message>
    <message>
        <source>最大电流绝对值</source>
        <translation>Max. absolute current</translation>
    </message>
    <message>
        <source>扭矩</source>
        <translation>Torque</translation>
    </message>
    <message>
        <source>最大扭矩</source>
        <translation>Max. torque</translation>
    </message>
    <message>
        <source>扭矩斜率</source>
        <translation>Torque slope</translation>
    </message>
    <message>
        <source>最大速度</source>
        <translation>Max. speed</translation>
    </message>
    <message>
        <source>位置偏移</source>
        <translation>Position offset</translation>
    </message>
    <message>
        <source>最大正向位置</source>
        <translation>Max. forward position</translation>
    </message>
    <message>
        <source>最大反向位置</source>
        <translation>Max. reverse position</translation>
    </message>
    <message>
        <source>未知型号</source>
        <translation>Unknown model</translation>
    </message>
    <message>
        <source>PID</source>
        <translation>PID</translation>
    </message>
</context>
<context>
    <name>JointTargetRoad</name>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>轮廓速度</source>
        <translation>Profile speed</translation>
    </message>
    <message>
        <source>电流</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>扭矩</source>
        <translation>Torque</translation>
    </message>
    <message>
        <source>目标值</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>第二值</source>
        <translation>Second value</translation>
    </message>
    <message>
        <source>CAN ID</source>
        <translation>CAN ID</translation>
    </message>
    <message>
        <source>减速比</source>
        <translation>Reduction ratio</translation>
    </message>
    <message>
        <source>编码器数目</source>
        <translation>Encoder count</translation>
    </message>
    <message>
        <source>编码器工作模式</source>
        <translation>Encoder work mode</translation>
    </message>
    <message>
        <source>8字节指令控制模式</source>
        <translation>8-byte command mode</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>目标位置</source>
        <translation>Target position</translation>
    </message>
    <message>
        <source>目标速度</source>
        <translation>Target speed</translation>
    </message>
    <message>
        <source>目标转矩</source>
        <translation>Target torque</translation>
    </message>
    <message>
        <source>力矩KT</source>
        <translation>Torque constant KT</translation>
    </message>
    <message>
        <source>最小扭矩</source>
        <translation>Minimum torque</translation>
    </message>
    <message>
        <source>最大扭矩</source>
        <translation>Maximum torque</translation>
    </message>
    <message>
        <source>最小电流</source>
        <translation>Minimum current</translation>
    </message>
    <message>
        <source>最大电流</source>
        <translation>Maximum current</translation>
    </message>
    <message>
        <source>Kp最大值</source>
        <translation>Kp maximum</translation>
    </message>
    <message>
        <source>Kd最大值</source>
        <translation>Kd maximum</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>关节「%1」：%2</source>
        <translation>Joint &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>连接已断开或模块未应答，%1未下发。</source>
        <translation>the link is down or the module does not answer; the %1 was not sent.</translation>
    </message>
    <message>
        <source>%1未填写，指令未下发。</source>
        <translation>%1 is empty; nothing was sent.</translation>
    </message>
    <message>
        <source>%1「%2」不是数字，指令未下发。</source>
        <translation>%1 &quot;%2&quot; is not a number; nothing was sent.</translation>
    </message>
    <message>
        <source>%1 %2 不是整数，指令未下发。</source>
        <translation>%1 %2 is not a whole number; nothing was sent.</translation>
    </message>
    <message>
        <source>%1 %2%3 超出范围（%4 ~ %5%3），指令未下发。</source>
        <translation>%1 %2%3 is out of range (%4 to %5%3); nothing was sent.</translation>
    </message>
    <message>
        <source>运行模式指令</source>
        <translation>run mode command</translation>
    </message>
    <message>
        <source>不支持运行模式 %1，指令未下发。</source>
        <translation>run mode %1 is not supported; nothing was sent.</translation>
    </message>
    <message>
        <source>未读取到驱动器的「额定电流」，无法把电流 %1 mA 换算成目标转矩（额定转矩的千分比），指令未下发。</source>
        <translation>the drive&apos;s &quot;rated current&quot; has not been read, so the current %1 mA cannot be converted to a target torque (per mille of the rated torque); nothing was sent.</translation>
    </message>
    <message>
        <source>未读取到「最大正电流」，无法换算周期转矩模式的目标值 %1，指令未下发。

请先在参数设置中读取或设置最大正电流后重试。</source>
        <translation>the &quot;maximum positive current&quot; has not been read, so the cyclic torque target %1 cannot be converted; nothing was sent.

Read or set the maximum positive current in the parameter settings first, then try again.</translation>
    </message>
    <message>
        <source>电流 %1 mA 换算为 %2‰，超出驱动器目标转矩可接收的范围（-32768 ~ 32767‰），指令未下发。</source>
        <translation>the current %1 mA converts to %2‰, beyond what the drive&apos;s target torque can take (-32768 to 32767‰); nothing was sent.</translation>
    </message>
    <message>
        <source>电流 %1 mA 不足驱动器目标转矩的 1‰（基准 %2 mA），指令未下发。</source>
        <translation>the current %1 mA is less than 1‰ of the drive&apos;s target torque (base %2 mA); nothing was sent.</translation>
    </message>
    <message>
        <source>轮廓位置的执行方式 %1 无效，指令未下发。</source>
        <translation>profile position execution mode %1 is not valid; nothing was sent.</translation>
    </message>
    <message>
        <source>参数 %1 不能写入。</source>
        <translation>parameter %1 cannot be written.</translation>
    </message>
    <message>
        <source>参数写入</source>
        <translation>parameter write</translation>
    </message>
    <message>
        <source>参数 %1 不是分段式PID参数。</source>
        <translation>parameter %1 is not a piecewise PID parameter.</translation>
    </message>
    <message>
        <source>分段式PID参数</source>
        <translation>piecewise PID parameter</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>速度阈值</source>
        <translation>Speed threshold</translation>
    </message>
    <message>
        <source>关节「%1」的减速比未知，无法把角度换算成位置，%2未下发。

请在“设置关节运动参数”中填写减速比后重试。</source>
        <translation>The reduction ratio of joint &quot;%1&quot; is not known, so the angle cannot be converted to a position; the %2 was not sent.

Enter the reduction ratio under &quot;Set joint motion parameters&quot; and try again.</translation>
    </message>
    <message>
        <source>关节「%1」的角度 %2° 超出可下发的范围，%3未下发。</source>
        <translation>The angle %2° of joint &quot;%1&quot; is beyond what can be sent; the %3 was not sent.</translation>
    </message>
    <message>
        <source>力位混合参数</source>
        <translation>force-position parameters</translation>
    </message>
    <message>
        <source>最小值须小于最大值（扭矩 %1 ~ %2，电流 %3 ~ %4），力位混合参数未下发。</source>
        <translation>each minimum must be below its maximum (torque %1 to %2, current %3 to %4); the force-position parameters were not sent.</translation>
    </message>
    <message>
        <source>最大扭矩 %1、最大电流 %2 不能为负（0 表示沿用关节保存的值），力位混合参数未下发。</source>
        <translation>the maximum torque %1 and maximum current %2 must not be negative (0 keeps the joint&apos;s value); the force-position parameters were not sent.</translation>
    </message>
    <message>
        <source>Kp 最大值 %1、Kd 最大值 %2、扭矩范围 %3 ~ %4 与模块保存的（Kp 最大值 %5、Kd 最大值 %6、扭矩范围 %7 ~ %8）不同：请先将其写入模块，力位混合参数未下发。</source>
        <translation>the Kp maximum %1, Kd maximum %2 and torque range %3 to %4 differ from those the module holds (Kp maximum %5, Kd maximum %6, torque range %7 to %8): write them to the module first; the force-position parameters were not sent.</translation>
    </message>
    <message>
        <source>Kp %1 或 Kd %2 超出最大值（Kp ≤ %3，Kd ≤ %4），力位混合参数未下发。</source>
        <translation>Kp %1 or Kd %2 is above its maximum (Kp ≤ %3, Kd ≤ %4); the force-position parameters were not sent.</translation>
    </message>
    <message>
        <source>未读到模块保存的扭矩范围，模块按它解读力位混合指令：请先在参数设置中读取模块参数，测试未开始。</source>
        <translation>the torque range the module holds, which it reads force-position commands over, was not read: read the module&apos;s parameters in the parameter settings first; the test was not started.</translation>
    </message>
    <message>
        <source>测试扭矩 %1 ~ %2 Nm 超出模块保存的扭矩范围（%3 ~ %4 Nm），模块按保存的范围解读力位混合指令：请将本页的最大扭矩改为不超过 %5 Nm，或先在参数设置中将模块的最小扭矩写为不大于 %1、最大扭矩写为不小于 %2，测试未开始。</source>
        <translation>the test torques %1 to %2 Nm lie beyond the torque range the module holds (%3 to %4 Nm), which it reads force-position commands over: set this page&apos;s maximum torque to at most %5 Nm, or first write the module&apos;s minimum torque as %1 or less and its maximum torque as %2 or more in the parameter settings; the test was not started.</translation>
    </message>
    <message>
        <source>目标转矩 %1 Nm 超出扭矩范围（%2 ~ %3 Nm），力位混合参数未下发。</source>
        <translation>the target torque %1 Nm is outside the torque range (%2 to %3 Nm); the force-position parameters were not sent.</translation>
    </message>
    <message>
        <source>力位混合控制指令</source>
        <translation>force-position control command</translation>
    </message>
    <message>
        <source>字段 %1 未知。</source>
        <translation>field %1 is not known.</translation>
    </message>
    <message>
        <source>运行模式 %1 没有字段 %2。</source>
        <translation>run mode %1 has no field %2.</translation>
    </message>
    <message>
        <source>参数类型 %1 无效，指令未下发。</source>
        <translation>parameter type %1 is not valid; nothing was sent.</translation>
    </message>
</context>
<context>
    <name>Jointbtn</name>
    <message>
        <location filename="../qml/components/Jointbtn.qml" line="44"/>
        <source>j1</source>
        <translation>j1</translation>
    </message>
    <message>
        <location filename="../qml/components/Jointbtn.qml" line="74"/>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <location filename="../qml/components/Jointbtn.qml" line="85"/>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <location filename="../qml/components/Jointbtn.qml" line="91"/>
        <source>+</source>
        <translation>+</translation>
    </message>
</context>
<context>
    <name>LabIndicator</name>
    <message>
        <location filename="../qml/armNode/LabIndicator.qml" line="48"/>
        <source>y</source>
        <translation>y</translation>
    </message>
</context>
<context>
    <name>LabInputDir</name>
    <message>
        <location filename="../qml/components/udf/LabInputDir.qml" line="65"/>
        <source>浏览</source>
        <translation>Browse</translation>
    </message>
</context>
<context>
    <name>LabLab</name>
    <message>
        <location filename="../qml/components/basic/LabLab.qml" line="19"/>
        <source>Lab1</source>
        <translation>Lab1</translation>
    </message>
    <message>
        <location filename="../qml/components/basic/LabLab.qml" line="25"/>
        <source>Lab2</source>
        <translation>Lab2</translation>
    </message>
</context>
<context>
    <name>LabLabSpin</name>
    <message>
        <location filename="../qml/components/udf/LabLabSpin.qml" line="25"/>
        <source>长杆</source>
        <translation>Long rod</translation>
    </message>
    <message>
        <location filename="../qml/components/udf/LabLabSpin.qml" line="31"/>
        <source> </source>
        <translation> </translation>
    </message>
</context>
<context>
    <name>LittleTitle</name>
    <message>
        <location filename="../qml/components/wifi/LittleTitle.qml" line="5"/>
        <source>本地主机端口</source>
        <translation>Local port</translation>
    </message>
</context>
<context>
    <name>MMLNode</name>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/MMLNode.qml" line="9"/>
        <source>MML Batch</source>
        <translation>MML Batch</translation>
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
    <name>MmlCommandView</name>
    <message>
        <location filename="../qml/UserDef/MmlCommandView.qml" line="191"/>
        <source>运行</source>
        <translation>Run</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/MmlCommandView.qml" line="193"/>
        <location filename="../qml/UserDef/MmlCommandView.qml" line="194"/>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/MmlCommandView.qml" line="366"/>
        <source>重复次数</source>
        <translation>Repeat count</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/MmlCommandView.qml" line="395"/>
        <source>强停</source>
        <translation>E-Stop</translation>
    </message>
</context>
<context>
    <name>MmlLineComposer</name>
    <message>
        <location filename="../actions/MmlLineComposer.cpp" line="44"/>
        <location filename="../actions/MmlLineComposer.cpp" line="53"/>
        <location filename="../actions/MmlLineComposer.cpp" line="55"/>
        <location filename="../actions/MmlLineComposer.cpp" line="60"/>
        <source>指令「%1」无效</source>
        <translation>Invalid command &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../actions/MmlLineComposer.cpp" line="46"/>
        <source>对象名称为空，无法生成指令</source>
        <translation>The object has no name; no command can be built</translation>
    </message>
    <message>
        <location filename="../actions/MmlLineComposer.cpp" line="48"/>
        <source>名称「%1」含有指令符号（分号、冒号、逗号、等号、空格或双引号），无法生成指令</source>
        <translation>The name &quot;%1&quot; holds command characters (semicolon, colon, comma, equals sign, blank or double quote); no command can be built</translation>
    </message>
    <message>
        <location filename="../actions/MmlLineComposer.cpp" line="62"/>
        <source>参数值「%1」含有指令符号或为空，无法生成指令</source>
        <translation>The value &quot;%1&quot; is empty or holds command characters; no command can be built</translation>
    </message>
    <message>
        <location filename="../actions/MmlLineComposer.cpp" line="81"/>
        <source>%1 的值%2</source>
        <translation>The value of %1%2</translation>
    </message>
    <message>
        <location filename="../actions/MmlLineComposer.cpp" line="82"/>
        <source>指令参数格式错误</source>
        <translation>Malformed command parameters</translation>
    </message>
    <message>
        <location filename="../actions/MmlLineComposer.cpp" line="87"/>
        <source>%1 的值 %2 超出范围 %3</source>
        <translation>The value %2 of %1 is outside %3</translation>
    </message>
</context>
<context>
    <name>ModelView</name>
    <message>
        <location filename="../qml/UserDef/ModelView.qml" line="127"/>
        <source>正面视角</source>
        <translation>Front view</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/ModelView.qml" line="128"/>
        <source>背面视角</source>
        <translation>Back view</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/ModelView.qml" line="129"/>
        <source>左侧视角</source>
        <translation>Left view</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/ModelView.qml" line="130"/>
        <source>右侧视角</source>
        <translation>Right view</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/ModelView.qml" line="131"/>
        <source>俯视视角</source>
        <translation>Top view</translation>
    </message>
</context>
<context>
    <name>MotorAutoTest</name>
    <message>
        <source>测试进行中，不能%1，请先停止测试</source>
        <translation>A test is running, so you cannot %1. Stop the test first.</translation>
    </message>
    <message>
        <source>清空测试项</source>
        <translation>clear the test items</translation>
    </message>
    <message>
        <source>重置测试结果</source>
        <translation>reset the test results</translation>
    </message>
    <message>
        <source>切换协议</source>
        <translation>switch the protocol</translation>
    </message>
    <message>
        <source>清除标准</source>
        <translation>clear the standard</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>restore the factory settings</translation>
    </message>
    <message>
        <source>修改型号</source>
        <translation>change the model</translation>
    </message>
    <message>
        <source>导入测试标准</source>
        <translation>import a test standard</translation>
    </message>
    <message>
        <source>没有发现电机</source>
        <translation>No motor found</translation>
    </message>
    <message>
        <source>发送恢复出厂设置命令失败: %1</source>
        <translation>Sending the factory reset command failed: %1</translation>
    </message>
    <message>
        <source>即将开始测试，请调整好电机位置和电源连接，确保电机能够正常运转</source>
        <translation>The test is about to start. Set the motor's position and power connection so that the motor can run freely.</translation>
    </message>
    <message>
        <source>电机已移除，测试已停止</source>
        <translation>The motor was removed; the test has stopped</translation>
    </message>
    <message>
        <source>请下电10秒后上电，并点击确认继续测试</source>
        <translation>Switch the power off for 10 seconds, switch it on again, then click Confirm to continue the test</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>Cannot open the file</translation>
    </message>
    <message>
        <source>测试标准目录不可写：%1</source>
        <translation>The test standard folder cannot be written: %1</translation>
    </message>
    <message>
        <source>测试标准文件格式错误（%1）：%2</source>
        <translation>The test standard file is malformed (%1): %2</translation>
    </message>
    <message>
        <source>测试标准数值超出范围：%1 = %2（允许 %3 ~ %4）</source>
        <translation>A test standard value is out of range: %1 = %2 (allowed %3 to %4)</translation>
    </message>
    <message>
        <source>测试标准数值超出范围：启动电流 %1（允许 0 ~ %2mA）</source>
        <translation>A test standard value is out of range: start current %1 (allowed 0 to %2 mA)</translation>
    </message>
    <message>
        <source>测试配置路径为空：请先在「导入测试标准」中确认规格型号与减速比，并保证存在对应的配置文件。</source>
        <translation>The test configuration path is empty: confirm the model and reduction ratio in &quot;Import test standard&quot; first, and make sure the matching configuration file exists.</translation>
    </message>
    <message>
        <source>测试配置文件不存在（需按型号与减速比精确匹配）：%1</source>
        <translation>The test configuration file does not exist (it must match the model and reduction ratio exactly): %1</translation>
    </message>
    <message>
        <source>测试标准协议未知：%1（允许 CAN、CANopen、EC）</source>
        <translation>Unknown test standard protocol: %1 (allowed: CAN, CANopen, EC)</translation>
    </message>
</context>
<context>
    <name>MotorControlPage</name>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="49"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="50"/>
        <source>未知型号</source>
        <translation>Unknown model</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="56"/>
        <source>启动失败</source>
        <translation>Start failed</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="57"/>
        <source>读取设备信息失败</source>
        <translation>Failed to read the device information</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="58"/>
        <source>初始化失败</source>
        <translation>Initialisation failed</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="59"/>
        <source>USB-CAN设备不存在或USB掉线</source>
        <translation>USB-CAN adapter not found or USB disconnected</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="60"/>
        <source>设备被占用，请检查是否已连接其它主站或者是否已连接USB-CAN设备</source>
        <translation>The device is in use. Please check whether another master is connected or whether the USB-CAN adapter is connected</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="61"/>
        <source>搜索或波特率侦测正在进行，请稍后再试</source>
        <translation>A search or bit rate detection is running. Please try again later</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="63"/>
        <source>搜索启动失败，错误码：</source>
        <translation>Search failed to start, error code: </translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="85"/>
        <source>连接失败：没有空闲的控制器</source>
        <translation>Connection failed: no free controller</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="91"/>
        <source>电机</source>
        <translation>Motor</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="91"/>
        <source>连接失败，错误码：</source>
        <translation>connection failed, error code: </translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="129"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="238"/>
        <source>位置环比例</source>
        <translation>Position loop P</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="130"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="239"/>
        <source>位置环微分</source>
        <translation>Position loop D</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="132"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="240"/>
        <source>速度环比例</source>
        <translation>Speed loop P</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="133"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="241"/>
        <source>速度环积分</source>
        <translation>Speed loop I</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="137"/>
        <source>电流环比例</source>
        <translation>Current loop P</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="138"/>
        <source>电流环积分</source>
        <translation>Current loop I</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="141"/>
        <source>扭矩环比例</source>
        <translation>Torque loop P</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="142"/>
        <source>扭矩环积分</source>
        <translation>Torque loop I</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="143"/>
        <source>扭矩环微分</source>
        <translation>Torque loop D</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="147"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="149"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="243"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="245"/>
        <source>温度保护</source>
        <translation>Temperature protection</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="147"/>
        <source>板温度保护值(℃)</source>
        <translation>Board temp. limit (℃)</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="149"/>
        <source>电机温度保护值(℃)</source>
        <translation>Motor temp. limit (℃)</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="154"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="155"/>
        <source>电压</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="154"/>
        <source>最大电压(V)</source>
        <translation>Max. voltage (V)</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="155"/>
        <source>最小电压(V)</source>
        <translation>Min. voltage (V)</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="158"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="160"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="163"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="166"/>
        <source>加速度</source>
        <translation>Acceleration</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="158"/>
        <source>最大正向加速度(0.01Hz/ms)</source>
        <translation>Max. fwd accel. (0.01Hz/ms)</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="160"/>
        <source>最大反向加速度(0.01Hz/ms)</source>
        <translation>Max. rev accel. (0.01Hz/ms)</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="163"/>
        <source>轮廓加速度(cnt/s/s)</source>
        <translation>Profile accel. (cnt/s/s)</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="166"/>
        <source>轮廓加加速度(cnt/s/s)</source>
        <translation>Profile jerk (cnt/s/s)</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="169"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="171"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="173"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="253"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="255"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="257"/>
        <source>电流</source>
        <translation>Current</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="169"/>
        <source>最大正电流(mA)</source>
        <translation>Max. pos. current (mA)</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="171"/>
        <source>最小负电流(mA)</source>
        <translation>Min. neg. current (mA)</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="173"/>
        <source>最大电流绝对值(mA)</source>
        <translation>Max. abs. current (mA)</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="176"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="178"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="262"/>
        <source>速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="176"/>
        <source>最大正向允许速度(0.01Hz)</source>
        <translation>Max. fwd speed (0.01Hz)</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="178"/>
        <source>最大反向允许速度(0.01Hz)</source>
        <translation>Max. rev speed (0.01Hz)</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="181"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="183"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="185"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="187"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="189"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="192"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="194"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="264"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="266"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="268"/>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="181"/>
        <source>位置偏移(cnt)</source>
        <translation>Position offset (cnt)</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="183"/>
        <source>最大正向位置(cnt)</source>
        <translation>Max. fwd position (cnt)</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="185"/>
        <source>最大反向位置(cnt)</source>
        <translation>Max. rev position (cnt)</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="187"/>
        <source>编码偏移</source>
        <translation>Encoder offset</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="189"/>
        <source>输出端位置偏移(cnt)</source>
        <translation>Output pos. offset (cnt)</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="192"/>
        <source>输出端最大正向位置(cnt)</source>
        <translation>Output max. fwd pos. (cnt)</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="194"/>
        <source>输出端最大反向位置(cnt)</source>
        <translation>Output max. rev pos. (cnt)</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="200"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="202"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="203"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="205"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="207"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="209"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="211"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="214"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="215"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="216"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="227"/>
        <source>基本</source>
        <translation>Basic</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="200"/>
        <source>温度传感器类型</source>
        <translation>Temperature sensor type</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="202"/>
        <source>硬件版本号</source>
        <translation>Hardware version</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="203"/>
        <source>软件版本号</source>
        <translation>Software version</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="205"/>
        <source>电池电压</source>
        <translation>Battery voltage</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="207"/>
        <source>减速比</source>
        <translation>Reduction ratio</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="209"/>
        <source>编码器工作模式</source>
        <translation>Encoder mode</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="211"/>
        <source>8字节指令控制模式</source>
        <translation>8-byte command mode</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="214"/>
        <source>刹车类型</source>
        <translation>Brake type</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="215"/>
        <source>电机极对数</source>
        <translation>Motor pole pairs</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="216"/>
        <source>采样电阻</source>
        <translation>Shunt resistor</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="225"/>
        <source>波特率</source>
        <translation>Bit rate</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="227"/>
        <source>CAN ID</source>
        <translation>CAN ID</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="228"/>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="243"/>
        <source>板温度保护值</source>
        <translation>Board temperature limit</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="245"/>
        <source>电机温度保护值</source>
        <translation>Motor temperature limit</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="248"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="250"/>
        <source>轮廓速度</source>
        <translation>Profile velocity</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="248"/>
        <source>轮廓加速度</source>
        <translation>Profile acceleration</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="250"/>
        <source>轮廓减速度</source>
        <translation>Profile deceleration</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="253"/>
        <source>最大正电流</source>
        <translation>Max. positive current</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="255"/>
        <source>最小负电流</source>
        <translation>Min. negative current</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="257"/>
        <source>最大电流绝对值</source>
        <translation>Max. absolute current</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="260"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="261"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="561"/>
        <source>扭矩</source>
        <translation>Torque</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="260"/>
        <source>最大扭矩</source>
        <translation>Max. torque</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="261"/>
        <source>扭矩斜率</source>
        <translation>Torque slope</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="262"/>
        <source>最大速度</source>
        <translation>Max. speed</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="264"/>
        <source>位置偏移</source>
        <translation>Position offset</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="266"/>
        <source>最大正向位置</source>
        <translation>Max. forward position</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="268"/>
        <source>最大反向位置</source>
        <translation>Max. reverse position</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="284"/>
        <source>请选择机器！</source>
        <translation>Please select a device!</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="396"/>
        <source>导出数据失败</source>
        <translation>Data export failed</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="484"/>
        <source>导出数据完成</source>
        <translation>Data exported</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="488"/>
        <source>写入失败</source>
        <translation>Not written</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="490"/>
        <source>关节通信已断开</source>
        <translation>Joint link lost</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="510"/>
        <source>设备搜索</source>
        <translation>Search</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="518"/>
        <source>波特率侦测</source>
        <translation>Bit rate</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="546"/>
        <source>状态显示</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="549"/>
        <source>电流(mA)</source>
        <translation>Current (mA)</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="551"/>
        <source>速度(0.01Hz)</source>
        <translation>Speed (0.01Hz)</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="553"/>
        <source>位置(cnt)</source>
        <translation>Position (cnt)</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="555"/>
        <source>驱动温度(℃)</source>
        <translation>Drive temp. (℃)</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="557"/>
        <source>母线电压(V)</source>
        <translation>Bus voltage (V)</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="559"/>
        <source>滤波电流(mA)</source>
        <translation>Filt. current (mA)</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="563"/>
        <source>输出端位置(cnt)</source>
        <translation>Output pos. (cnt)</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="565"/>
        <source>电机温度(℃)</source>
        <translation>Motor temp. (℃)</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="574"/>
        <source>设备选择</source>
        <translation>Devices</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="584"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="584"/>
        <source>型号</source>
        <translation>Model</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="584"/>
        <source>协议</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="633"/>
        <source>启动时间</source>
        <translation>Run time</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="646"/>
        <source>丢帧</source>
        <translation>Lost frames</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="656"/>
        <source>记录</source>
        <translation>Recording</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="660"/>
        <source>清除数据</source>
        <translation>Clear data</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="669"/>
        <source>导出数据</source>
        <translation>Export data</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="685"/>
        <source>滤波电流</source>
        <translation>Filtered</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="693"/>
        <source>分段式PID</source>
        <translation>Speed PID</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="723"/>
        <source>参数设置</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="759"/>
        <source>基本模式</source>
        <translation>Run mode</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="778"/>
        <source>电流模式</source>
        <translation>Current mode</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="779"/>
        <source>速度模式</source>
        <translation>Speed mode</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="780"/>
        <source>位置模式</source>
        <translation>Position mode</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="781"/>
        <source>输出端位置模式</source>
        <translation>Output position mode</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="782"/>
        <source>扭矩模式</source>
        <translation>Torque mode</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="783"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="849"/>
        <source>轮廓位置模式</source>
        <translation>Profile position mode</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="784"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="850"/>
        <source>力位混合模式</source>
        <translation>Force-position hybrid mode</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="799"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="864"/>
        <source>电流(mA):</source>
        <translation>Current (mA):</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="803"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="821"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="868"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="874"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="882"/>
        <source>速度(0.01Hz):</source>
        <translation>Speed (0.01Hz):</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="807"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="822"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="875"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="883"/>
        <source>位置(cnt):</source>
        <translation>Position (cnt):</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="811"/>
        <source>输出端位置(cnt):</source>
        <translation>Output position (cnt):</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="815"/>
        <source>扭矩:</source>
        <translation>Torque:</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="826"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="887"/>
        <source>全部开关</source>
        <translation>All joints</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="847"/>
        <source>轮廓转矩模式</source>
        <translation>Profile torque mode</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="848"/>
        <source>轮廓速度模式</source>
        <translation>Profile velocity mode</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="900"/>
        <source>停止电机</source>
        <translation>Stop motor</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="900"/>
        <source>启动电机</source>
        <translation>Start motor</translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="950"/>
        <source>导出文件</source>
        <translation>Export file</translation>
    </message>
</context>
<context>
    <name>MotorMenu</name>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="83"/>
        <source>未知的连接类型 %1，未连接</source>
        <translation>Unknown connection type %1; not connected</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="83"/>
        <source>%1 经 EtherCAT 连接，没有 CAN ID 与波特率，未重新连接</source>
        <translation>%1 is connected over EtherCAT and has no CAN ID or bit rate; it was not reconnected</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="112"/>
        <source>设备被占用，请检查是否已连接USB-CAN设备</source>
        <translation>The device is in use; check that a USB-CAN adapter is connected</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="112"/>
        <source>(状态码 %1)</source>
        <translation>(status code %1)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="135"/>
        <source>ECAT设备初始化失败，请检查连接状态及设备类型</source>
        <translation>EtherCAT device initialisation failed; check the connection and the device type</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="239"/>
        <source>当前角度超过最大角度值，是否更新最大角度值?</source>
        <translation>The current angle exceeds the maximum angle. Update the maximum angle?</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="240"/>
        <source>当前角度低于最小角度值，是否更新最小角度值?</source>
        <translation>The current angle is below the minimum angle. Update the minimum angle?</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="381"/>
        <source>设置通信参数</source>
        <translation>Communication settings</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="388"/>
        <source>连接</source>
        <translation>Connect</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="395"/>
        <source>断开</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="403"/>
        <source>波形展示</source>
        <translation>Waveforms</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="410"/>
        <source>电机参数设置</source>
        <translation>Motor parameters</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="417"/>
        <source>工作模式</source>
        <translation>Work mode</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="425"/>
        <source>设置关节运动参数</source>
        <translation>Joint motion settings</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="433"/>
        <source>调测</source>
        <translation>Debugging</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="439"/>
        <source>设置零位</source>
        <translation>Set zero position</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="446"/>
        <source>DEV3编码器标定</source>
        <translation>DEV3 encoder calibration</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="456"/>
        <source>力位混合测试</source>
        <translation>Force-position test</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="464"/>
        <source>分段式PID</source>
        <translation>Piecewise PID</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="471"/>
        <source>版本一致性校验</source>
        <translation>Version consistency check</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="479"/>
        <source>响应时间测试</source>
        <translation>Response time test</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="486"/>
        <source>电角度对齐</source>
        <translation>Electrical angle alignment</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="494"/>
        <source>质量检测自动化</source>
        <translation>Automated quality test</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="504"/>
        <source>固件升级</source>
        <translation>Firmware upgrade</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="509"/>
        <source>固件STLink烧录</source>
        <translation>Firmware ST-LINK programming</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="516"/>
        <source>固件在线升级</source>
        <translation>Online firmware upgrade</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="523"/>
        <source>固件文件加密</source>
        <translation>Firmware file encryption</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="148"/>
        <source>主站%1 从站%2</source>
        <translation>master %1 slave %2</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="152"/>
        <source>%1 未设置通信参数：按默认的 %2 连接后无应答，请先在“设置通信参数”中设置</source>
        <translation>%1 has no communication settings: connected at the default %2, it does not answer. Set them first in &quot;Communication settings&quot;</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="153"/>
        <source>%1 无应答（%2）：请检查其通信参数、接线和供电</source>
        <translation>%1 does not answer (%2): check its communication settings, wiring and power supply</translation>
    </message>
</context>
<context>
    <name>MotorOper</name>
    <message>
        <source>关节「%1」：设置失败，%2 写入 %3 后读回 %4。</source>
        <translation>Joint &quot;%1&quot;: setting failed, %2 was written as %3 and read back as %4.</translation>
    </message>
    <message>
        <source>关节「%1」：设置失败，%2 写入 %3 后没有读回（模块未应答）。</source>
        <translation>Joint &quot;%1&quot;: setting failed, %2 was written as %3 and could not be read back (the module does not answer).</translation>
    </message>
    <message>
        <source>关节「%1」经远端代理连接，对端已无应答，指令未下发。</source>
        <translation>Joint &quot;%1&quot; is linked through a remote agent that no longer answers; nothing was sent.</translation>
    </message>
    <message>
        <source>控制指令</source>
        <translation>control command</translation>
    </message>
    <message>
        <source>关节运动参数</source>
        <translation>joint motion parameters</translation>
    </message>
    <message>
        <source>最大角度</source>
        <translation>Maximum angle</translation>
    </message>
    <message>
        <source>最小角度</source>
        <translation>Minimum angle</translation>
    </message>
    <message>
        <source>角度偏移</source>
        <translation>Angle offset</translation>
    </message>
    <message>
        <source>关节「%1」经 EtherCAT 连接：EtherCAT 主站不能写入驱动器的原点偏移，本软件无法设置它的零点，零点未设置。

请在驱动器上设置原点偏移并回零。</source>
        <translation>Joint &quot;%1&quot; is linked through EtherCAT: the EtherCAT master cannot write the drive&apos;s home offset, so this program cannot set its zero; the zero was not set.

Set the home offset on the drive and home it.</translation>
    </message>
    <message>
        <source>关节「%1」的位置偏移或当前位置尚未读到，零点未设置。</source>
        <translation>The position offset or the present position of joint &quot;%1&quot; has not been read yet; the zero was not set.</translation>
    </message>
    <message>
        <source>关节「%1」的新零点偏移 %2 超出 32 位范围，零点未设置。</source>
        <translation>The new zero offset %2 of joint &quot;%1&quot; is beyond 32 bits; the zero was not set.</translation>
    </message>
    <message>
        <source>运动指令</source>
        <translation>motion command</translation>
    </message>
    <message>
        <source>文件不存在、无法读取或为空</source>
        <translation>the file does not exist, cannot be read or is empty</translation>
    </message>
    <message>
        <source>密码无效（须为英文字母、数字或下划线）</source>
        <translation>the password is not valid (letters, digits or underscores only)</translation>
    </message>
    <message>
        <source>文件不是加密的固件</source>
        <translation>the file is not encrypted firmware</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>wrong password</translation>
    </message>
    <message>
        <source>解密后内容为空</source>
        <translation>nothing is left after decryption</translation>
    </message>
    <message>
        <source>关节「%1」：固件文件「%2」不能使用（%3），升级准备未进行。</source>
        <translation>Joint &quot;%1&quot;: the firmware file &quot;%2&quot; cannot be used (%3); the upgrade was not prepared.</translation>
    </message>
    <message>
        <source>升级准备</source>
        <translation>upgrade preparation</translation>
    </message>
    <message>
        <source>关节「%1」的「%2」尚未读到，无法在结束后恢复，未开始。</source>
        <translation>&quot;%2&quot; of joint &quot;%1&quot; has not been read yet and could not be restored afterwards; not started.</translation>
    </message>
</context>
<context>
    <name>NodeLibraryItem</name>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/NodeLibraryItem.qml" line="7"/>
        <source>节点</source>
        <translation>Node</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/NodeLibraryItem.qml" line="8"/>
        <source>节点描述</source>
        <translation>Node description</translation>
    </message>
</context>
<context>
    <name>NodeMenu</name>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/NodeMenu.qml" line="16"/>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/NodeMenu.qml" line="31"/>
        <source>复制节点</source>
        <translation>Copy node</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/NodeMenu.qml" line="37"/>
        <source>删除节点</source>
        <translation>Delete node</translation>
    </message>
</context>
<context>
    <name>OkBtn</name>
    <message>
        <location filename="../qml/components/wifi/OkBtn.qml" line="8"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OtherBtn</name>
    <message>
        <location filename="../qml/components/basic/button/OtherBtn.qml" line="5"/>
        <source>回到原点</source>
        <translation>Return to origin</translation>
    </message>
</context>
<context>
    <name>PPbtn</name>
    <message>
        <location filename="../qml/components/basic/PPbtn.qml" line="44"/>
        <source>急停</source>
        <translation>E-stop</translation>
    </message>
</context>
<context>
    <name>PTMode</name>
    <message>
        <location filename="../qml/UserDef/Pannel/PTMode.qml" line="9"/>
        <source>力位混合测试</source>
        <translation>Force-position hybrid test</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTMode.qml" line="42"/>
        <source>停止电机</source>
        <translation>Stop motor</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTMode.qml" line="50"/>
        <source>停止发送</source>
        <translation>Stop sending</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTMode.qml" line="50"/>
        <source>发送</source>
        <translation>Send</translation>
    </message>
</context>
<context>
    <name>PTModeCanOpen</name>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeCanOpen.qml" line="10"/>
        <source>CanOpen力位混合测试</source>
        <translation>CANopen force-position hybrid test</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeCanOpen.qml" line="36"/>
        <source>减速比</source>
        <translation>Reduction ratio</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeCanOpen.qml" line="36"/>
        <source>力矩KT(0~50)</source>
        <translation>Torque constant KT (0~50)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeCanOpen.qml" line="37"/>
        <source>Kp最大值</source>
        <translation>Kp maximum</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeCanOpen.qml" line="37"/>
        <source>Kd最大值</source>
        <translation>Kd maximum</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeCanOpen.qml" line="38"/>
        <source>最大扭矩 </source>
        <translation>Max. torque</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeCanOpen.qml" line="38"/>
        <source>最小扭矩 </source>
        <translation>Min. torque</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeCanOpen.qml" line="39"/>
        <source>最大电流 </source>
        <translation>Max. current</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeCanOpen.qml" line="39"/>
        <source>最小电流 </source>
        <translation>Min. current</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeCanOpen.qml" line="54"/>
        <source>PT模式未激活，驱动器未上电</source>
        <translation>PT mode was not activated; the drive was not powered</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeCanOpen.qml" line="74"/>
        <source>配置SDO参数</source>
        <translation>Configure SDO parameters</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeCanOpen.qml" line="81"/>
        <source>激活PT模式</source>
        <translation>Activate PT mode</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeCanOpen.qml" line="88"/>
        <source>发送控制指令</source>
        <translation>Send command</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeCanOpen.qml" line="98"/>
        <source>停止电机</source>
        <translation>Stop motor</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeCanOpen.qml" line="105"/>
        <source>停止发送</source>
        <translation>Stop sending</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeCanOpen.qml" line="105"/>
        <source>连续发送</source>
        <translation>Send continuously</translation>
    </message>
</context>
<context>
    <name>PTModeWindow</name>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="31"/>
        <source>未知类型</source>
        <translation>Unknown type</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="84"/>
        <source>「%1」为空，未发送</source>
        <translation>&quot;%1&quot; is empty; nothing was sent</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="89"/>
        <source>「%1」不是数字，未发送</source>
        <translation>&quot;%1&quot; is not a number; nothing was sent</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="96"/>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="310"/>
        <source>Kp(0~500)</source>
        <translation>Kp (0~500)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="97"/>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="311"/>
        <source>阻尼KD(0~50)</source>
        <translation>Damping Kd (0~50)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="98"/>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="312"/>
        <source>目标速度(-12~12rad/s)</source>
        <translation>Target speed (-12~12 rad/s)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="99"/>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="313"/>
        <source>目标转矩(-30~30Nm) </source>
        <translation>Target torque (-30~30 Nm)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="108"/>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="388"/>
        <source>力矩KT(0~50)</source>
        <translation>Torque constant KT (0~50)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="108"/>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="383"/>
        <source>减速比</source>
        <translation>Reduction ratio</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="108"/>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="408"/>
        <source>最小扭矩 </source>
        <translation>Min. torque</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="109"/>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="403"/>
        <source>最大扭矩 </source>
        <translation>Max. torque</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="109"/>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="418"/>
        <source>最小电流 </source>
        <translation>Min. current</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="109"/>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="413"/>
        <source>最大电流 </source>
        <translation>Max. current</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="110"/>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="393"/>
        <source>Kp最大值</source>
        <translation>Kp maximum</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="110"/>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="398"/>
        <source>Kd最大值</source>
        <translation>Kd maximum</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="238"/>
        <source>rad</source>
        <translation>rad</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="238"/>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="240"/>
        <source>rad/s</source>
        <translation>rad/s</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="240"/>
        <source>速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="242"/>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="242"/>
        <source>电流</source>
        <translation>Current</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="247"/>
        <source>线圈温度</source>
        <translation>Coil temperature</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="249"/>
        <source>板温度</source>
        <translation>Board temperature</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="322"/>
        <source>目标位置(-1~1rad)</source>
        <translation>Target position (-1~1 rad)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="322"/>
        <source>目标位置(-3~3rad)</source>
        <translation>Target position (-3~3 rad)</translation>
    </message>
    <message>
        <source>目标位置</source>
        <translation>Target position</translation>
    </message>
</context>
<context>
    <name>PageChartView</name>
    <message>
        <location filename="../qml/UserDef/Dialog/PageChartView.qml" line="80"/>
        <source>导出成功</source>
        <translation>Exported</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageChartView.qml" line="82"/>
        <source>导出失败</source>
        <translation>Export failed</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageChartView.qml" line="149"/>
        <source> 电机温度(℃):</source>
        <translation> Motor temp. (℃):</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageChartView.qml" line="149"/>
        <source> 驱动温度(℃):</source>
        <translation> Drive temp. (℃):</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageChartView.qml" line="150"/>
        <source> 母线电压(V):</source>
        <translation> Bus voltage (V):</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageChartView.qml" line="165"/>
        <source>导出文件</source>
        <translation>Export file</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageChartView.qml" line="189"/>
        <source>开始采集</source>
        <translation>Start collecting</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageChartView.qml" line="197"/>
        <source>结束采集</source>
        <translation>Stop collecting</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageChartView.qml" line="200"/>
        <source>电机:</source>
        <translation>Motor:</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageChartView.qml" line="213"/>
        <source>Axis</source>
        <translation>Axis</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageChartView.qml" line="214"/>
        <source>滤波电流</source>
        <translation>Filtered current</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageChartView.qml" line="218"/>
        <source>导出数据</source>
        <translation>Export data</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageChartView.qml" line="226"/>
        <source>清除数据</source>
        <translation>Clear data</translation>
    </message>
    <message>
        <source>导出失败：%1</source>
        <translation>Export failed: %1</translation>
    </message>
</context>
<context>
    <name>PageFrictionTest</name>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="161"/>
        <source>未读到当前的控制模式与力控增益，测试未开始</source>
        <translation>The present command mode and force gains were not read: the test did not start</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="74"/>
        <source>等待开始测试</source>
        <translation>Waiting for the test to start</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="81"/>
        <source>第</source>
        <translation>Group </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="86"/>
        <source> (型号未获取)</source>
        <translation> (model not retrieved)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="129"/>
        <source>警告：型号</source>
        <translation>Warning: model</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="129"/>
        <source>无参数表，使用默认KT 1.0和±10 Nm</source>
        <translation>has no parameter row; using the default KT 1.0 and ±10 Nm</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="138"/>
        <source>测试组数必须至少为1</source>
        <translation>The number of groups must be at least 1</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="140"/>
        <source>KT与减速比的乘积必须大于0</source>
        <translation>The product of KT and the reduction ratio must be above 0</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="142"/>
        <source>测试参数无效</source>
        <translation>Invalid test settings</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="196"/>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="321"/>
        <source>开始</source>
        <translation>Starting group </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="196"/>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="321"/>
        <source>组测试，获取初始位置中...</source>
        <translation>, reading the initial position...</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="206"/>
        <source>组测试中...</source>
        <translation> running...</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="211"/>
        <source>等待位置数据...</source>
        <translation>Waiting for position data...</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="220"/>
        <source>组未收到关节应答，该方向摩擦力无效</source>
        <translation>: no answer from the joint; this direction measured nothing</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="242"/>
        <source>组 - 当前扭矩: </source>
        <translation> - torque: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="242"/>
        <source> Nm, 位置变化: </source>
        <translation> Nm, position change: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="259"/>
        <source>组正向测试完成，复位中...</source>
        <translation> forward done, resetting...</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="260"/>
        <source>组正向摩擦力: </source>
        <translation> forward friction: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="272"/>
        <source>组获取反向初始位置...</source>
        <translation> reading the reverse initial position...</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="282"/>
        <source>组反向测试中...</source>
        <translation> reverse running...</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="286"/>
        <source>等待反向位置数据...</source>
        <translation>Waiting for reverse position data...</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="301"/>
        <source>组测试完成，复位中...</source>
        <translation> done, resetting...</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="302"/>
        <source>组平均摩擦力: </source>
        <translation> average friction: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="347"/>
        <source>所有组测试已完成</source>
        <translation>All groups finished</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="348"/>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="666"/>
        <source>平均正向: </source>
        <translation>Average forward: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="348"/>
        <source> Nm, 平均反向: </source>
        <translation> Nm, average reverse: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="349"/>
        <source> Nm, 总体平均: </source>
        <translation> Nm, overall average: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="360"/>
        <source>测试已停止，等待重新开始</source>
        <translation>Test stopped, waiting for a new start</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="96"/>
        <source>关节未接受力位混合参数，测试已停止</source>
        <translation>The joint did not accept the force-position parameters; the test was stopped</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="181"/>
        <source>关节未接受力位混合参数，测试未开始</source>
        <translation>The joint did not accept the force-position parameters; the test was not started</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="372"/>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="406"/>
        <source>没有测试数据可导出</source>
        <translation>No test data to export</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="382"/>
        <source>准备导出数据...</source>
        <translation>Preparing the export...</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="390"/>
        <source>未选择文件</source>
        <translation>No file chosen</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="394"/>
        <source>没有摩擦力测试数据可导出</source>
        <translation>No friction test data to export</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="398"/>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="415"/>
        <source>已导出到本地</source>
        <translation>Exported</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="398"/>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="415"/>
        <source>导出失败</source>
        <translation>Export failed</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="410"/>
        <source>警告：电机型号未获取，使用默认值</source>
        <translation>Warning: motor model not retrieved, defaults used</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="413"/>
        <source>正在导出数据...</source>
        <translation>Exporting...</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="424"/>
        <source>请输入数字</source>
        <translation>Please enter a number</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="466"/>
        <source>保存CSV文件</source>
        <translation>Save CSV file</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="481"/>
        <source>静摩擦力测试 - </source>
        <translation>Static friction test - </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="498"/>
        <source>测试参数设置</source>
        <translation>Test settings</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="524"/>
        <source>移动阈值(rad)</source>
        <translation>Movement threshold (rad)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="530"/>
        <source>扭矩步长(Nm)</source>
        <translation>Torque step (Nm)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="536"/>
        <source>下发间隔(ms)</source>
        <translation>Send interval (ms)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="542"/>
        <source>测试组数</source>
        <translation>Groups</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="548"/>
        <source>电机型号</source>
        <translation>Motor model</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="550"/>
        <source>减速比</source>
        <translation>Reduction ratio</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="552"/>
        <source>最大扭矩(Nm)</source>
        <translation>Maximum torque (Nm)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="557"/>
        <source>最小扭矩(Nm)</source>
        <translation>Minimum torque (Nm)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="562"/>
        <source>最大电流(A)</source>
        <translation>Maximum current (A)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="567"/>
        <source>最小电流(A)</source>
        <translation>Minimum current (A)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="572"/>
        <source>KP最大值</source>
        <translation>KP maximum</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="574"/>
        <source>KD最大值</source>
        <translation>KD maximum</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="592"/>
        <source>开始测试</source>
        <translation>Start test</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="602"/>
        <source>停止测试</source>
        <translation>Stop test</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="612"/>
        <source>导出数据</source>
        <translation>Export data</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="644"/>
        <source>测试状态</source>
        <translation>Test state</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="658"/>
        <source>初始位置: </source>
        <translation>Initial position: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="659"/>
        <source>当前位置: </source>
        <translation>Current position: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="660"/>
        <source>当前组正向: </source>
        <translation>Group forward: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="661"/>
        <source>当前组反向: </source>
        <translation>Group reverse: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="662"/>
        <source>当前组平均: </source>
        <translation>Group average: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="664"/>
        <source>测试进度: </source>
        <translation>Progress: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="667"/>
        <source>平均反向: </source>
        <translation>Average reverse: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="668"/>
        <source>总体平均: </source>
        <translation>Overall average: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="669"/>
        <source>平均电流: </source>
        <translation>Average current: </translation>
    </message>
</context>
<context>
    <name>PageHuman</name>
    <message>
        <location filename="../qml/robotContents/robot/PageHuman.qml" line="195"/>
        <source>l1:</source>
        <translation>l1:</translation>
    </message>
    <message>
        <location filename="../qml/robotContents/robot/PageHuman.qml" line="206"/>
        <source>l2:</source>
        <translation>l2:</translation>
    </message>
    <message>
        <location filename="../qml/robotContents/robot/PageHuman.qml" line="217"/>
        <source>l3:</source>
        <translation>l3:</translation>
    </message>
    <message>
        <location filename="../qml/robotContents/robot/PageHuman.qml" line="228"/>
        <source>l4:</source>
        <translation>l4:</translation>
    </message>
    <message>
        <location filename="../qml/robotContents/robot/PageHuman.qml" line="239"/>
        <source>l5:</source>
        <translation>l5:</translation>
    </message>
    <message>
        <location filename="../qml/robotContents/robot/PageHuman.qml" line="250"/>
        <source>l6:</source>
        <translation>l6:</translation>
    </message>
    <message>
        <location filename="../qml/robotContents/robot/PageHuman.qml" line="261"/>
        <source>rarm1:</source>
        <translation>rarm1:</translation>
    </message>
    <message>
        <location filename="../qml/robotContents/robot/PageHuman.qml" line="272"/>
        <source>rarm2:</source>
        <translation>rarm2:</translation>
    </message>
    <message>
        <location filename="../qml/robotContents/robot/PageHuman.qml" line="283"/>
        <source>larm1:</source>
        <translation>larm1:</translation>
    </message>
    <message>
        <location filename="../qml/robotContents/robot/PageHuman.qml" line="294"/>
        <source>larm2:</source>
        <translation>larm2:</translation>
    </message>
    <message>
        <location filename="../qml/robotContents/robot/PageHuman.qml" line="305"/>
        <source>rl1:</source>
        <translation>rl1:</translation>
    </message>
    <message>
        <location filename="../qml/robotContents/robot/PageHuman.qml" line="316"/>
        <source>rl2:</source>
        <translation>rl2:</translation>
    </message>
    <message>
        <location filename="../qml/robotContents/robot/PageHuman.qml" line="327"/>
        <source>rl3:</source>
        <translation>rl3:</translation>
    </message>
    <message>
        <location filename="../qml/robotContents/robot/PageHuman.qml" line="338"/>
        <source>rl4:</source>
        <translation>rl4:</translation>
    </message>
    <message>
        <location filename="../qml/robotContents/robot/PageHuman.qml" line="349"/>
        <source>rl5:</source>
        <translation>rl5:</translation>
    </message>
    <message>
        <location filename="../qml/robotContents/robot/PageHuman.qml" line="360"/>
        <source>rl6:</source>
        <translation>rl6:</translation>
    </message>
</context>
<context>
    <name>PageMove</name>
    <message>
        <location filename="../qml/robotContents/PageMove.qml" line="55"/>
        <source>未连接，指令未发送</source>
        <translation>Not connected: the command was not sent</translation>
    </message>
    <message>
        <location filename="../qml/robotContents/PageMove.qml" line="199"/>
        <source>URL设置</source>
        <translation>URL settings</translation>
    </message>
</context>
<context>
    <name>PageNode</name>
    <message>
        <location filename="../qml/armNode/PageNode.qml" line="121"/>
        <source>关节1:</source>
        <translation>Joint 1:</translation>
    </message>
    <message>
        <location filename="../qml/armNode/PageNode.qml" line="130"/>
        <source>关节2:</source>
        <translation>Joint 2:</translation>
    </message>
    <message>
        <location filename="../qml/armNode/PageNode.qml" line="138"/>
        <source>关节3:</source>
        <translation>Joint 3:</translation>
    </message>
    <message>
        <location filename="../qml/armNode/PageNode.qml" line="146"/>
        <source>关节4:</source>
        <translation>Joint 4:</translation>
    </message>
    <message>
        <location filename="../qml/armNode/PageNode.qml" line="154"/>
        <source>关节5:</source>
        <translation>Joint 5:</translation>
    </message>
    <message>
        <location filename="../qml/armNode/PageNode.qml" line="163"/>
        <source>关节6:</source>
        <translation>Joint 6:</translation>
    </message>
</context>
<context>
    <name>PagePoint</name>
    <message>
        <location filename="../qml/armNode/PagePoint.qml" line="68"/>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../qml/armNode/PagePoint.qml" line="76"/>
        <source>值</source>
        <translation>Value</translation>
    </message>
    <message>
        <location filename="../qml/armNode/PagePoint.qml" line="155"/>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <location filename="../qml/armNode/PagePoint.qml" line="163"/>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <location filename="../qml/armNode/PagePoint.qml" line="171"/>
        <source>播放</source>
        <translation>Play</translation>
    </message>
</context>
<context>
    <name>PanelHandControl</name>
    <message>
        <location filename="../qml/UserDef/Pannel/PanelHandControl.qml" line="13"/>
        <source>精细控制</source>
        <translation>Fine control</translation>
    </message>
</context>
<context>
    <name>PannelControlAssemble</name>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlAssemble.qml" line="117"/>
        <location filename="../qml/UserDef/Pannel/PannelControlAssemble.qml" line="138"/>
        <source>名称 &apos;</source>
        <translation>Name &apos;</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlAssemble.qml" line="117"/>
        <source>&apos; 已存在，请避免重复</source>
        <translation>&apos; already exists, please choose another name</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlAssemble.qml" line="138"/>
        <source>&apos; 修改成功</source>
        <translation>&apos; changed</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlAssemble.qml" line="175"/>
        <source>控制栏</source>
        <translation>Controls</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlAssemble.qml" line="194"/>
        <source>模型选择</source>
        <translation>Models</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlAssemble.qml" line="211"/>
        <source>关节</source>
        <translation>Joint</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlAssemble.qml" line="212"/>
        <source>机械手</source>
        <translation>Hand</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlAssemble.qml" line="213"/>
        <source>连杆</source>
        <translation>Link</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlAssemble.qml" line="254"/>
        <source>姿态调整</source>
        <translation>Pose</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlAssemble.qml" line="302"/>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlAssemble.qml" line="325"/>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlAssemble.qml" line="333"/>
        <source>尺寸</source>
        <translation>Size</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlAssemble.qml" line="338"/>
        <source>圆柱</source>
        <translation>Cylinder</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlAssemble.qml" line="338"/>
        <source>横杆</source>
        <translation>Bar</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlAssemble.qml" line="341"/>
        <location filename="../qml/UserDef/Pannel/PannelControlAssemble.qml" line="352"/>
        <source>长</source>
        <translation>Length</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlAssemble.qml" line="342"/>
        <location filename="../qml/UserDef/Pannel/PannelControlAssemble.qml" line="353"/>
        <source>宽</source>
        <translation>Width</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlAssemble.qml" line="343"/>
        <location filename="../qml/UserDef/Pannel/PannelControlAssemble.qml" line="354"/>
        <source>高</source>
        <translation>Height</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlAssemble.qml" line="352"/>
        <location filename="../qml/UserDef/Pannel/PannelControlAssemble.qml" line="353"/>
        <location filename="../qml/UserDef/Pannel/PannelControlAssemble.qml" line="354"/>
        <source>竖杆</source>
        <translation>Upright</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlAssemble.qml" line="357"/>
        <source>转换比</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlAssemble.qml" line="364"/>
        <source>角度转换比率</source>
        <translation>Angle ratio</translation>
    </message>
</context>
<context>
    <name>PannelControlControl</name>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlControl.qml" line="46"/>
        <source>视角名称不能为空</source>
        <translation>The view name must not be empty</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlControl.qml" line="52"/>
        <source>视角名称已存在</source>
        <translation>A view of this name exists already</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlControl.qml" line="60"/>
        <source>视角添加成功</source>
        <translation>view added</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlControl.qml" line="133"/>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlControl.qml" line="165"/>
        <source>视角切换</source>
        <translation>Camera views</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlControl.qml" line="225"/>
        <source>输入并按下Enter以创建新视角</source>
        <translation>Type a name and press Enter to add a view</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlControl.qml" line="233"/>
        <source>缩放模式</source>
        <translation>Orbit mode</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlControl.qml" line="245"/>
        <source>信息显示</source>
        <translation>Label contents</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlControl.qml" line="259"/>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlControl.qml" line="322"/>
        <source>画质调整</source>
        <translation>Image quality</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlControl.qml" line="340"/>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlControl.qml" line="341"/>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlControl.qml" line="342"/>
        <source>VeryHigh</source>
        <translation>Very high</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlControl.qml" line="354"/>
        <source>NoAA</source>
        <translation>No antialiasing</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlControl.qml" line="355"/>
        <source>SSAA</source>
        <translation>SSAA</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlControl.qml" line="356"/>
        <source>MSAA</source>
        <translation>MSAA</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlControl.qml" line="364"/>
        <source>显示网格</source>
        <translation>Show grid</translation>
    </message>
</context>
<context>
    <name>PannelGroup</name>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelGroup.qml" line="80"/>
        <source>创建分组</source>
        <translation>New group</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelGroup.qml" line="109"/>
        <source>名称不可用</source>
        <translation>Name not allowed</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelGroup.qml" line="119"/>
        <source>创建</source>
        <translation>Create</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelGroup.qml" line="126"/>
        <source>选择分组</source>
        <translation>Choose a group</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelGroup.qml" line="131"/>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelGroup.qml" line="150"/>
        <source>选择</source>
        <translation>Assign</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelGroup.qml" line="155"/>
        <source>当前电机: </source>
        <translation>Joint: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelGroup.qml" line="156"/>
        <source>当前分组: </source>
        <translation>Group: </translation>
    </message>
</context>
<context>
    <name>PannelVersionCompare</name>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="15"/>
        <source>版本一致性校验</source>
        <translation>Version consistency check</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="79"/>
        <source>没有找到连接的电机！</source>
        <translation>No connected motor found!</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="160"/>
        <source>✅ 所有电机版本一致</source>
        <translation>✅ All motor versions consistent</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="162"/>
        <source>❌ 发现版本不一致：</source>
        <translation>❌ Version mismatch found:</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="164"/>
        <source>硬件版本不一致：</source>
        <translation>Hardware version inconsistent: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="166"/>
        <source>软件版本不一致：</source>
        <translation>Software version inconsistent: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="170"/>
        <source>✅ 硬件版本一致</source>
        <translation>✅ Hardware version consistent</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="170"/>
        <source>❌ 硬件版本不一致：</source>
        <translation>❌ Hardware version inconsistent: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="172"/>
        <source>✅ 软件版本一致</source>
        <translation>✅ Software version consistent</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="172"/>
        <source>❌ 软件版本不一致：</source>
        <translation>❌ Software version inconsistent: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="179"/>
        <source>✅ Kp最大值一致</source>
        <translation>✅ Kp max consistent</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="179"/>
        <source>❌ Kp最大值不一致：</source>
        <translation>❌ Kp max inconsistent: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="180"/>
        <source>✅ Kd最大值一致</source>
        <translation>✅ Kd max consistent</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="180"/>
        <source>❌ Kd最大值不一致：</source>
        <translation>❌ Kd max inconsistent: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="181"/>
        <source>✅ 减速比一致</source>
        <translation>✅ Reduction ratio consistent</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="181"/>
        <source>❌ 减速比不一致：</source>
        <translation>❌ Reduction ratio inconsistent: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="246"/>
        <source>比较选项：</source>
        <translation>Compare:</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="249"/>
        <source>软件版本</source>
        <translation>Software version</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="250"/>
        <source>硬件版本</source>
        <translation>Hardware version</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="251"/>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="318"/>
        <source>Kp最大值</source>
        <translation>Kp max</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="252"/>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="319"/>
        <source>Kd最大值</source>
        <translation>Kd max</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="253"/>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="320"/>
        <source>减速比</source>
        <translation>Reduction ratio</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="260"/>
        <source>版本比较结果：</source>
        <translation>Version comparison:</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="261"/>
        <source>Kp最大值比较结果：</source>
        <translation>Kp max comparison:</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="262"/>
        <source>Kd最大值比较结果：</source>
        <translation>Kd max comparison:</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="263"/>
        <source>减速比比较结果：</source>
        <translation>Reduction ratio comparison:</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="314"/>
        <source>电机名称</source>
        <translation>Motor name</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="315"/>
        <source>CanID</source>
        <translation>CanID</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="316"/>
        <source>硬件版本号</source>
        <translation>Hardware version</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="317"/>
        <source>软件版本号</source>
        <translation>Software version</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="369"/>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="379"/>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>PiecewisePidRows</name>
    <message>
        <location filename="../qml/components/PiecewisePidRows.qml" line="19"/>
        <location filename="../qml/components/PiecewisePidRows.qml" line="23"/>
        <location filename="../qml/components/PiecewisePidRows.qml" line="27"/>
        <source>速度环比例Kp</source>
        <translation>Speed loop Kp (</translation>
    </message>
    <message>
        <location filename="../qml/components/PiecewisePidRows.qml" line="19"/>
        <location filename="../qml/components/PiecewisePidRows.qml" line="21"/>
        <location filename="../qml/components/PiecewisePidRows.qml" line="51"/>
        <source>零速</source>
        <translation>Zero speed</translation>
    </message>
    <message>
        <location filename="../qml/components/PiecewisePidRows.qml" line="21"/>
        <location filename="../qml/components/PiecewisePidRows.qml" line="25"/>
        <location filename="../qml/components/PiecewisePidRows.qml" line="29"/>
        <source>速度环积分Ki</source>
        <translation>Speed loop Ki (</translation>
    </message>
    <message>
        <location filename="../qml/components/PiecewisePidRows.qml" line="23"/>
        <location filename="../qml/components/PiecewisePidRows.qml" line="25"/>
        <location filename="../qml/components/PiecewisePidRows.qml" line="54"/>
        <source>低速</source>
        <translation>Low speed</translation>
    </message>
    <message>
        <location filename="../qml/components/PiecewisePidRows.qml" line="27"/>
        <location filename="../qml/components/PiecewisePidRows.qml" line="29"/>
        <location filename="../qml/components/PiecewisePidRows.qml" line="57"/>
        <source>高速</source>
        <translation>High speed</translation>
    </message>
    <message>
        <location filename="../qml/components/PiecewisePidRows.qml" line="48"/>
        <source>设置失败</source>
        <translation>): setting failed</translation>
    </message>
    <message>
        <location filename="../qml/components/PiecewisePidRows.qml" line="52"/>
        <location filename="../qml/components/PiecewisePidRows.qml" line="53"/>
        <location filename="../qml/components/PiecewisePidRows.qml" line="55"/>
        <location filename="../qml/components/PiecewisePidRows.qml" line="56"/>
        <location filename="../qml/components/PiecewisePidRows.qml" line="58"/>
        <location filename="../qml/components/PiecewisePidRows.qml" line="59"/>
        <source>速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <location filename="../qml/components/PiecewisePidRows.qml" line="52"/>
        <location filename="../qml/components/PiecewisePidRows.qml" line="55"/>
        <location filename="../qml/components/PiecewisePidRows.qml" line="58"/>
        <source>Kp</source>
        <translation>Kp</translation>
    </message>
    <message>
        <location filename="../qml/components/PiecewisePidRows.qml" line="53"/>
        <location filename="../qml/components/PiecewisePidRows.qml" line="56"/>
        <location filename="../qml/components/PiecewisePidRows.qml" line="59"/>
        <source>Ki</source>
        <translation>Ki</translation>
    </message>
</context>
<context>
    <name>PinkMod</name>
    <message>
        <location filename="../qml/components/PinkMod.qml" line="34"/>
        <source>起始值</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../qml/components/PinkMod.qml" line="36"/>
        <source>目标值</source>
        <translation>Target</translation>
    </message>
    <message>
        <location filename="../qml/components/PinkMod.qml" line="38"/>
        <source>实际值</source>
        <translation>Actual</translation>
    </message>
    <message>
        <location filename="../qml/components/PinkMod.qml" line="40"/>
        <source>持续时间</source>
        <translation>Duration</translation>
    </message>
    <message>
        <location filename="../qml/components/PinkMod.qml" line="44"/>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <location filename="../qml/components/PinkMod.qml" line="57"/>
        <source>清空数据</source>
        <translation>Clear data</translation>
    </message>
    <message>
        <location filename="../qml/components/PinkMod.qml" line="64"/>
        <source>导出数据</source>
        <translation>Export data</translation>
    </message>
</context>
<context>
    <name>PosBtnXY</name>
    <message>
        <location filename="../qml/components/PosBtnXY.qml" line="40"/>
        <source>+Y</source>
        <translation>+Y</translation>
    </message>
    <message>
        <location filename="../qml/components/PosBtnXY.qml" line="48"/>
        <source>-X</source>
        <translation>-X</translation>
    </message>
    <message>
        <location filename="../qml/components/PosBtnXY.qml" line="60"/>
        <source>+X</source>
        <translation>+X</translation>
    </message>
    <message>
        <location filename="../qml/components/PosBtnXY.qml" line="69"/>
        <source>-Y</source>
        <translation>-Y</translation>
    </message>
</context>
<context>
    <name>PosBtnZ</name>
    <message>
        <location filename="../qml/components/PosBtnZ.qml" line="36"/>
        <source>+Z</source>
        <translation>+Z</translation>
    </message>
    <message>
        <location filename="../qml/components/PosBtnZ.qml" line="55"/>
        <source>-Z</source>
        <translation>-Z</translation>
    </message>
</context>
<context>
    <name>RBtnAdd</name>
    <message>
        <location filename="../qml/components/RBtnAdd.qml" line="57"/>
        <source>添加点</source>
        <translation>Add point</translation>
    </message>
</context>
<context>
    <name>RCheckBox</name>
    <message>
        <location filename="../qml/components/basic/RCheckBox.qml" line="20"/>
        <source>显示关节值</source>
        <translation>Show joints</translation>
    </message>
</context>
<context>
    <name>RandNode</name>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/RandNode.qml" line="11"/>
        <source>随机数</source>
        <translation>Random</translation>
    </message>
</context>
<context>
    <name>RectModule</name>
    <message>
        <location filename="../qml/components/RectModule.qml" line="30"/>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
</context>
<context>
    <name>RefNode</name>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/RefNode.qml" line="11"/>
        <source>动作引用</source>
        <translation>Action reference</translation>
    </message>
</context>
<context>
    <name>RjointBtn</name>
    <message>
        <location filename="../qml/components/RjointBtn.qml" line="37"/>
        <source>关节</source>
        <translation>Joint </translation>
    </message>
</context>
<context>
    <name>RobotControlPage</name>
    <message>
        <location filename="../qml/contents/RobotControlPage.qml" line="55"/>
        <source>未找到可用服务</source>
        <translation>No service found</translation>
    </message>
    <message>
        <location filename="../qml/contents/RobotControlPage.qml" line="123"/>
        <source>连接成功...</source>
        <translation>Connected...</translation>
    </message>
    <message>
        <location filename="../qml/contents/RobotControlPage.qml" line="136"/>
        <source>Client error: %1</source>
        <translation>Client error: %1</translation>
    </message>
    <message>
        <location filename="../qml/contents/RobotControlPage.qml" line="36"/>
        <source>Client socket closed.</source>
        <translation>Client socket closed.</translation>
    </message>
</context>
<context>
    <name>RpyTextfield</name>
    <message>
        <location filename="../qml/components/RpyTextfield.qml" line="24"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location filename="../qml/components/RpyTextfield.qml" line="27"/>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <location filename="../qml/components/RpyTextfield.qml" line="30"/>
        <source>Z</source>
        <translation>Z</translation>
    </message>
</context>
<context>
    <name>RunBtn</name>
    <message>
        <location filename="../qml/components/basic/button/RunBtn.qml" line="4"/>
        <source>导出数据</source>
        <translation>Export data</translation>
    </message>
</context>
<context>
    <name>SaveLoad</name>
    <message>
        <location filename="../qml/UserDef/SaveLoad.qml" line="148"/>
        <source>保存失败: </source>
        <translation>Save failed: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/SaveLoad.qml" line="297"/>
        <source>载入失败：</source>
        <translation>Load failed: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/SaveLoad.qml" line="353"/>
        <source>%1 条记录未载入：</source>
        <translation>Records not loaded: %1. </translation>
    </message>
</context>
<context>
    <name>SetMotionTable</name>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/SetMotionTable.qml" line="17"/>
        <source>运动位置</source>
        <translation>Motion positions</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/SetMotionTable.qml" line="54"/>
        <source>关节名称</source>
        <translation>Joint name</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/SetMotionTable.qml" line="54"/>
        <source>目标位置</source>
        <translation>Target position</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/SetMotionTable.qml" line="54"/>
        <source>速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/SetMotionTable.qml" line="141"/>
        <source>选中3D模型: </source>
        <translation>Selected 3D model: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/SetMotionTable.qml" line="143"/>
        <source>未选中3D模型!</source>
        <translation>No 3D model selected!</translation>
    </message>
</context>
<context>
    <name>SideMenu</name>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/sideToolBar/SideMenu.qml" line="43"/>
        <location filename="../qml/UserDef/Dialog/actionEditor/sideToolBar/SideMenu.qml" line="69"/>
        <source>保存动作失败!</source>
        <translation>Saving the action failed!</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/sideToolBar/SideMenu.qml" line="57"/>
        <source>文件名为空!</source>
        <translation>The file name is empty!</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/sideToolBar/SideMenu.qml" line="60"/>
        <source>动作“%1”已存在，是否替换？</source>
        <translation>The action “%1” exists already. Replace it?</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/sideToolBar/SideMenu.qml" line="89"/>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/sideToolBar/SideMenu.qml" line="89"/>
        <source>播放</source>
        <translation>Play</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/sideToolBar/SideMenu.qml" line="106"/>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/sideToolBar/SideMenu.qml" line="116"/>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/sideToolBar/SideMenu.qml" line="126"/>
        <source>清除所有内容</source>
        <translation>Clear everything</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/sideToolBar/SideMenu.qml" line="138"/>
        <source>保存动作</source>
        <translation>Save the action</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/sideToolBar/SideMenu.qml" line="150"/>
        <source>另存为新动作</source>
        <translation>Save as a new action</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/sideToolBar/SideMenu.qml" line="161"/>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/sideToolBar/SideMenu.qml" line="185"/>
        <source>当前动作有未保存的修改，清除后将丢失，是否清除?</source>
        <translation>The current action has unsaved changes, which clearing discards. Clear it?</translation>
    </message>
</context>
<context>
    <name>SpinBoxPidFrame</name>
    <message>
        <location filename="../qml/components/SpinBoxPidFrame.qml" line="60"/>
        <source>设置</source>
        <translation>Set</translation>
    </message>
</context>
<context>
    <name>StartNode</name>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/StartNode.qml" line="8"/>
        <source>开始</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>TipAdd</name>
    <message>
        <location filename="../qml/components/basic/TipAdd.qml" line="9"/>
        <source>成功添加点</source>
        <translation>Point added</translation>
    </message>
    <message>
        <location filename="../qml/components/basic/TipAdd.qml" line="66"/>
        <source>1秒后消失</source>
        <translation>Closes in 1 s</translation>
    </message>
</context>
<context>
    <name>TipConnect</name>
    <message>
        <location filename="../qml/components/TipConnect.qml" line="35"/>
        <source>搜索中</source>
        <translation>Searching</translation>
    </message>
</context>
<context>
    <name>TreeSearchDialog</name>
    <message>
        <location filename="../qml/UserDef/Dialog/TreeSearchDialog.qml" line="471"/>
        <source>搜索配置</source>
        <translation>Search settings</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/TreeSearchDialog.qml" line="535"/>
        <source>正在搜索中...</source>
        <translation>Searching...</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/TreeSearchDialog.qml" line="535"/>
        <source>搜索完成</source>
        <translation>Search finished</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/TreeSearchDialog.qml" line="567"/>
        <source>全搜</source>
        <translation>Search all</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/TreeSearchDialog.qml" line="576"/>
        <source>条件搜索</source>
        <translation>Search by settings</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/TreeSearchDialog.qml" line="585"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TxtDetail</name>
    <message>
        <location filename="../qml/components/basic/TxtDetail.qml" line="10"/>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <location filename="../qml/components/basic/TxtDetail.qml" line="11"/>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <location filename="../qml/components/basic/TxtDetail.qml" line="12"/>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
</context>
<context>
    <name>UdfSwitch</name>
    <message>
        <location filename="../qml/components/udf/UdfSwitch.qml" line="66"/>
        <source>TEXT</source>
        <translation>TEXT</translation>
    </message>
</context>
<context>
    <name>UdfWaveChartView</name>
    <message>
        <location filename="../qml/components/udf/UdfWaveChartView.qml" line="37"/>
        <source>电流</source>
        <translation>Current</translation>
    </message>
    <message>
        <location filename="../qml/components/udf/UdfWaveChartView.qml" line="41"/>
        <source>滤波电流</source>
        <translation>Filtered current</translation>
    </message>
    <message>
        <location filename="../qml/components/udf/UdfWaveChartView.qml" line="44"/>
        <source>目标电流</source>
        <translation>Target current</translation>
    </message>
    <message>
        <location filename="../qml/components/udf/UdfWaveChartView.qml" line="55"/>
        <source>速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <location filename="../qml/components/udf/UdfWaveChartView.qml" line="59"/>
        <source>目标速度</source>
        <translation>Target speed</translation>
    </message>
    <message>
        <location filename="../qml/components/udf/UdfWaveChartView.qml" line="70"/>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <location filename="../qml/components/udf/UdfWaveChartView.qml" line="74"/>
        <source>目标位置</source>
        <translation>Target position</translation>
    </message>
    <message>
        <location filename="../qml/components/udf/UdfWaveChartView.qml" line="85"/>
        <source>扭矩</source>
        <translation>Torque</translation>
    </message>
</context>
<context>
    <name>UpdownTxt</name>
    <message>
        <location filename="../qml/components/basic/UpdownTxt.qml" line="11"/>
        <source>0</source>
        <translation>0</translation>
    </message>
</context>
<context>
    <name>UserDefinedPage</name>
    <message>
        <location filename="../qml/contents/UserDefinedPage.qml" line="70"/>
        <source>模型:空</source>
        <translation>Model: none</translation>
    </message>
    <message>
        <location filename="../qml/contents/UserDefinedPage.qml" line="72"/>
        <source>模型: </source>
        <translation>Model: </translation>
    </message>
    <message>
        <location filename="../qml/contents/UserDefinedPage.qml" line="73"/>
        <source>点击刷新模型</source>
        <translation>Click to refresh models</translation>
    </message>
    <message>
        <location filename="../qml/contents/UserDefinedPage.qml" line="96"/>
        <source></source>
        <translation></translation>
    </message>
    <message>
        <location filename="../qml/contents/UserDefinedPage.qml" line="108"/>
        <source>构建模式</source>
        <translation>Assembly mode</translation>
    </message>
    <message>
        <location filename="../qml/contents/UserDefinedPage.qml" line="109"/>
        <source>控制模式</source>
        <translation>Control mode</translation>
    </message>
    <message>
        <location filename="../qml/contents/UserDefinedPage.qml" line="199"/>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../qml/contents/UserDefinedPage.qml" line="200"/>
        <source>型号</source>
        <translation>Model</translation>
    </message>
    <message>
        <location filename="../qml/contents/UserDefinedPage.qml" line="201"/>
        <source>通信配置</source>
        <translation>Communication</translation>
    </message>
    <message>
        <location filename="../qml/contents/UserDefinedPage.qml" line="202"/>
        <source>减速比</source>
        <translation>Reduction ratio</translation>
    </message>
    <message>
        <location filename="../qml/contents/UserDefinedPage.qml" line="203"/>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
    <message>
        <location filename="../qml/contents/UserDefinedPage.qml" line="204"/>
        <source>角度限制</source>
        <translation>Angle limits</translation>
    </message>
    <message>
        <location filename="../qml/contents/UserDefinedPage.qml" line="205"/>
        <source>速度限制</source>
        <translation>Speed limits</translation>
    </message>
    <message>
        <location filename="../qml/contents/UserDefinedPage.qml" line="206"/>
        <source>温度</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <location filename="../qml/contents/UserDefinedPage.qml" line="207"/>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <location filename="../qml/contents/UserDefinedPage.qml" line="208"/>
        <source>旋转</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <location filename="../qml/contents/UserDefinedPage.qml" line="213"/>
        <source>角度单位</source>
        <translation>Angle unit</translation>
    </message>
    <message>
        <location filename="../qml/contents/UserDefinedPage.qml" line="215"/>
        <source>速度单位</source>
        <translation>Speed unit</translation>
    </message>
</context>
<context>
    <name>WaitNode</name>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/WaitNode.qml" line="12"/>
        <source>等待</source>
        <translation>Wait</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/WaitNode.qml" line="33"/>
        <source>误差</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/WaitNode.qml" line="34"/>
        <source>延迟</source>
        <translation>Delay</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/WaitNode.qml" line="35"/>
        <source>超时</source>
        <translation>Time-out</translation>
    </message>
</context>
<context>
    <name>WarnBtn</name>
    <message>
        <location filename="../qml/components/basic/button/WarnBtn.qml" line="4"/>
        <source>清空数据</source>
        <translation>Clear data</translation>
    </message>
</context>
<context>
    <name>WinAutoCreate</name>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoCreate.qml" line="224"/>
        <source>一键搜索</source>
        <translation>One-click search</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoCreate.qml" line="325"/>
        <source>搜索将断开所有已连接的设备并清除场上的所有模型，请谨慎操作！</source>
        <translation>The search disconnects every connected device and removes every model from the scene. Proceed with care!</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoCreate.qml" line="326"/>
        <source>正在搜索中，请稍后~</source>
        <translation>Searching, please wait...</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoCreate.qml" line="327"/>
        <source>搜索已停止！</source>
        <translation>Search stopped!</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoCreate.qml" line="327"/>
        <source>搜索完成！</source>
        <translation>Search finished!</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoCreate.qml" line="364"/>
        <source>台</source>
        <translation>pcs</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoCreate.qml" line="364"/>
        <source>电机</source>
        <translation>Joints</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoCreate.qml" line="365"/>
        <source>只</source>
        <translation>pcs</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoCreate.qml" line="365"/>
        <source>机械手</source>
        <translation>Hands</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoCreate.qml" line="417"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoCreate.qml" line="429"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoCreate.qml" line="438"/>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoCreate.qml" line="447"/>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>WinAutoQualityTest</name>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoQualityTest.qml" line="22"/>
        <source>质量检测自动化</source>
        <translation>Automatic quality test</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoQualityTest.qml" line="43"/>
        <location filename="../qml/UserDef/Dialog/WinAutoQualityTest.qml" line="330"/>
        <source>重新测试</source>
        <translation>Test again</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoQualityTest.qml" line="44"/>
        <source>开始检测</source>
        <translation>Start test</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoQualityTest.qml" line="45"/>
        <source>继续检测</source>
        <translation>Continue test</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoQualityTest.qml" line="45"/>
        <location filename="../qml/UserDef/Dialog/WinAutoQualityTest.qml" line="330"/>
        <source>暂停检测</source>
        <translation>Pause test</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoQualityTest.qml" line="51"/>
        <source>另一个检测正在进行，无法开始</source>
        <translation>Another test is running; cannot start</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoQualityTest.qml" line="61"/>
        <source>检测未能开始：未找到该电机，请确认电机已连接</source>
        <translation>The test did not start: motor not found; make sure it is connected</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoQualityTest.qml" line="67"/>
        <source>确认要重新测试吗？</source>
        <translation>Run the test again?</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoQualityTest.qml" line="190"/>
        <source>导出文件</source>
        <translation>Export file</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoQualityTest.qml" line="192"/>
        <source>csv files (*.csv)</source>
        <translation>csv files (*.csv)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoQualityTest.qml" line="200"/>
        <source>导出PDF报告</source>
        <translation>Export PDF report</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoQualityTest.qml" line="202"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoQualityTest.qml" line="235"/>
        <source>  型号：</source>
        <translation>  Model: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoQualityTest.qml" line="267"/>
        <source> 系列号：</source>
        <translation> Serial no.: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoQualityTest.qml" line="296"/>
        <source>导入测试标准</source>
        <translation>Import test standard</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoQualityTest.qml" line="413"/>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoQualityTest.qml" line="463"/>
        <source>合格</source>
        <translation>Passed</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoQualityTest.qml" line="464"/>
        <source>不合格</source>
        <translation>Failed</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoQualityTest.qml" line="523"/>
        <source>恢复出厂设置</source>
        <translation>Factory reset</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoQualityTest.qml" line="533"/>
        <source>导出报告</source>
        <translation>Export report</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoQualityTest.qml" line="542"/>
        <source>导出CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoQualityTest.qml" line="548"/>
        <source>导出PDF</source>
        <translation>Export PDF</translation>
    </message>
</context>
<context>
    <name>WinChartViews</name>
    <message>
        <location filename="../qml/UserDef/Dialog/WinChartViews.qml" line="22"/>
        <source>波形展示</source>
        <translation>Wave charts</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinChartViews.qml" line="76"/>
        <source>导出成功</source>
        <translation>Exported</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinChartViews.qml" line="78"/>
        <source>导出失败</source>
        <translation>Export failed</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinChartViews.qml" line="96"/>
        <source>电机温度: </source>
        <translation>Motor temp.: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinChartViews.qml" line="96"/>
        <source>°C  驱动温度: </source>
        <translation>°C  Drive temp.: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinChartViews.qml" line="97"/>
        <source>°C  电压: </source>
        <translation>°C  Voltage: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinChartViews.qml" line="131"/>
        <source>导出文件</source>
        <translation>Export file</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinChartViews.qml" line="154"/>
        <source>开始采集</source>
        <translation>Start collecting</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinChartViews.qml" line="161"/>
        <source>结束采集</source>
        <translation>Stop collecting</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinChartViews.qml" line="168"/>
        <source>启动时间</source>
        <translation>Run time</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinChartViews.qml" line="188"/>
        <source>Axis</source>
        <translation>Axis</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinChartViews.qml" line="195"/>
        <source>滤波电流</source>
        <translation>Filtered current</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinChartViews.qml" line="201"/>
        <source>扭矩</source>
        <translation>Torque</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinChartViews.qml" line="210"/>
        <source>导出数据</source>
        <translation>Export data</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinChartViews.qml" line="218"/>
        <source>清除数据</source>
        <translation>Clear data</translation>
    </message>
    <message>
        <source>导出失败：%1</source>
        <translation>Export failed: %1</translation>
    </message>
</context>
<context>
    <name>WinDev3EncoderCalib</name>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="18"/>
        <source>DEV3编码器标定 </source>
        <translation>DEV3 encoder calibration </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="63"/>
        <source>✅ 成功</source>
        <translation>✅ success</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="63"/>
        <source>❌ 失败</source>
        <translation>❌ failure</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="63"/>
        <source>⏳ 等待</source>
        <translation>⏳ waiting</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="66"/>
        <source>内环主码道增益</source>
        <translation>Inner main track gain</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="66"/>
        <source>内环辅码道增益</source>
        <translation>Inner auxiliary track gain</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="66"/>
        <source>外环主码道增益</source>
        <translation>Outer main track gain</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="66"/>
        <source>外环辅码道增益</source>
        <translation>Outer auxiliary track gain</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="67"/>
        <source>未定义参数</source>
        <translation>Undefined parameter</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="70"/>
        <source>内环主Sin幅值</source>
        <translation>Inner main Sin amplitude</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="70"/>
        <source>内环主Sin中心</source>
        <translation>Inner main Sin centre</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="70"/>
        <source>内环主Cos幅值</source>
        <translation>Inner main Cos amplitude</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="70"/>
        <source>内环主Cos中心</source>
        <translation>Inner main Cos centre</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="71"/>
        <source>内环辅Sin幅值</source>
        <translation>Inner auxiliary Sin amplitude</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="71"/>
        <source>内环辅Sin中心</source>
        <translation>Inner auxiliary Sin centre</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="71"/>
        <source>内环辅Cos幅值</source>
        <translation>Inner auxiliary Cos amplitude</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="71"/>
        <source>内环辅Cos中心</source>
        <translation>Inner auxiliary Cos centre</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="72"/>
        <source>外环主Sin幅值</source>
        <translation>Outer main Sin amplitude</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="72"/>
        <source>外环主Sin中心</source>
        <translation>Outer main Sin centre</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="72"/>
        <source>外环主Cos幅值</source>
        <translation>Outer main Cos amplitude</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="72"/>
        <source>外环主Cos中心</source>
        <translation>Outer main Cos centre</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="73"/>
        <source>外环辅Sin幅值</source>
        <translation>Outer auxiliary Sin amplitude</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="73"/>
        <source>外环辅Sin中心</source>
        <translation>Outer auxiliary Sin centre</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="73"/>
        <source>外环辅Cos幅值</source>
        <translation>Outer auxiliary Cos amplitude</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="73"/>
        <source>外环辅Cos中心</source>
        <translation>Outer auxiliary Cos centre</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="74"/>
        <source>C3参数</source>
        <translation>C3 parameter</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="76"/>
        <source>故障标志位</source>
        <translation>Fault flags</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="76"/>
        <source>C4参数</source>
        <translation>C4 parameter</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="78"/>
        <source>闭环+正常编码器</source>
        <translation>closed loop + normal encoder</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="78"/>
        <source>开环+正常编码器</source>
        <translation>open loop + normal encoder</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="78"/>
        <source>开环+停止编码器通信</source>
        <translation>open loop + encoder communication stopped</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="78"/>
        <source>开环+编码器待标定</source>
        <translation>open loop + encoder awaiting calibration</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="79"/>
        <source>未知模式(0x</source>
        <translation>Unknown mode (0x</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="96"/>
        <source>查询FOC模式</source>
        <translation>Query FOC mode</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="114"/>
        <source>设置FOC模式 </source>
        <translation>Set FOC mode </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="126"/>
        <source>开环电流发送 mA=</source>
        <translation>Open-loop current sent mA=</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="135"/>
        <source>将以 %1 mA 开环电流驱动电机（无位置闭环），请确认电机可以自由转动。</source>
        <translation>The motor will be driven with an open-loop current of %1 mA (no position loop). Confirm that it can turn freely.</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="147"/>
        <source>就绪：ctrlId=</source>
        <translation>Ready: ctrlId=</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="148"/>
        <source>启动监听失败 ret=</source>
        <translation>Capture start failed ret=</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="160"/>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="246"/>
        <source>监听续期失败 ret=</source>
        <translation>Capture renewal failed ret=</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="195"/>
        <source>FOC模式回包: </source>
        <translation>FOC mode answer: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="202"/>
        <source>2550标定状态 = </source>
        <translation>2550 calibration state = </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="212"/>
        <source>2550增益[</source>
        <translation>2550 gain [</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="218"/>
        <source>编码器校准进行状态(C0) = </source>
        <translation>Encoder calibration running (C0) = </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="224"/>
        <source>编码器校准结果(C2) = </source>
        <translation>Encoder calibration result (C2) = </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="299"/>
        <source>仲裁ID偏移</source>
        <translation>Arbitration ID offset</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="310"/>
        <source>目标CAN ID: </source>
        <translation>Target CAN ID: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="312"/>
        <source>抓包窗口(ms)</source>
        <translation>Capture window (ms)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="325"/>
        <source>保存参数(0x0E)</source>
        <translation>Save parameters (0x0E)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="326"/>
        <source>保存参数 ret=</source>
        <translation>Save parameters ret=</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="332"/>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="333"/>
        <source>恢复闭环正常模式</source>
        <translation>Back to closed-loop mode</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="340"/>
        <source>模块A：开环与准备</source>
        <translation>Part A: open loop and preparation</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="343"/>
        <source>FOC/标定模式</source>
        <translation>FOC/calibration mode</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="348"/>
        <source>0 闭环+正常编码器</source>
        <translation>0 closed loop + normal encoder</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="348"/>
        <source>1 开环+正常编码器</source>
        <translation>1 open loop + normal encoder</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="348"/>
        <source>2 开环+停编码器</source>
        <translation>2 open loop + encoder stopped</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="348"/>
        <source>3 开环+待标定</source>
        <translation>3 open loop + awaiting calibration</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="357"/>
        <source>当前: </source>
        <translation>Current: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="359"/>
        <source>确认: </source>
        <translation>Confirmed: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="360"/>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="364"/>
        <source>开环电流(mA)</source>
        <translation>Open-loop current (mA)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="378"/>
        <source>模块B：2550校准与增益</source>
        <translation>Part B: 2550 calibration and gains</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="383"/>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="384"/>
        <source>开始2550</source>
        <translation>Start 2550</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="390"/>
        <source>查询2550状态</source>
        <translation>Query 2550 state</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="391"/>
        <source>读2550标定状态</source>
        <translation>Read 2550 calibration state</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="397"/>
        <source>触发读取2550增益</source>
        <translation>Trigger 2550 gain read</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="398"/>
        <source>触发2550增益读取</source>
        <translation>Trigger 2550 gain read</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="405"/>
        <source>参数索引 X</source>
        <translation>Parameter index X</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="409"/>
        <source>读取X参数</source>
        <translation>Read parameter X</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="410"/>
        <source>读2550参数索引</source>
        <translation>Read 2550 parameter index</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="415"/>
        <source>2550状态: </source>
        <translation>2550 state: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="421"/>
        <source>内环主码道(X=1): </source>
        <translation>Inner main track (X=1): </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="422"/>
        <source>内环辅码道(X=2): </source>
        <translation>Inner auxiliary track (X=2): </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="423"/>
        <source>外环主码道(X=3): </source>
        <translation>Outer main track (X=3): </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="424"/>
        <source>外环辅码道(X=4): </source>
        <translation>Outer auxiliary track (X=4): </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="429"/>
        <source>模块C：编码器校准与结果</source>
        <translation>Part C: encoder calibration and results</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="434"/>
        <source>开始编码器校准</source>
        <translation>Start encoder calibration</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="435"/>
        <source>开始编码器标定</source>
        <translation>Start encoder calibration</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="441"/>
        <source>查询校准进行中(C0)</source>
        <translation>Query calibration running (C0)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="442"/>
        <source>是否在标定(C0)</source>
        <translation>Calibrating? (C0)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="448"/>
        <source>查询校准结果(C2)</source>
        <translation>Query calibration result (C2)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="449"/>
        <source>是否完成(C2)</source>
        <translation>Finished? (C2)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="453"/>
        <source>C0状态: </source>
        <translation>C0 state: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="454"/>
        <source>C2状态: </source>
        <translation>C2 state: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="460"/>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="461"/>
        <source>触发读取C3</source>
        <translation>Trigger C3 read</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="465"/>
        <source>C3索引 X</source>
        <translation>C3 index X</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="469"/>
        <source>读取C3</source>
        <translation>Read C3</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="470"/>
        <source>读C3参数</source>
        <translation>Read C3 parameter</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="477"/>
        <source>C3最近值: </source>
        <translation>C3 latest: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="486"/>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="487"/>
        <source>触发读取C4</source>
        <translation>Trigger C4 read</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="491"/>
        <source>C4索引 X</source>
        <translation>C4 index X</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="495"/>
        <source>读取C4</source>
        <translation>Read C4</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="496"/>
        <source>读C4参数</source>
        <translation>Read C4 parameter</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="503"/>
        <source>C4最近值: </source>
        <translation>C4 latest: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="534"/>
        <source>清空日志</source>
        <translation>Clear log</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="535"/>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>WinElectricalAngleAlignment</name>
    <message>
        <location filename="../qml/UserDef/Dialog/WinElectricalAngleAlignment.qml" line="15"/>
        <source>电角度对齐 </source>
        <translation>Electrical angle alignment </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinElectricalAngleAlignment.qml" line="46"/>
        <location filename="../qml/UserDef/Dialog/WinElectricalAngleAlignment.qml" line="48"/>
        <source>电角度差值 </source>
        <translation>Electrical angle difference </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinElectricalAngleAlignment.qml" line="46"/>
        <location filename="../qml/UserDef/Dialog/WinElectricalAngleAlignment.qml" line="48"/>
        <source>,测试失败</source>
        <translation>, test failed</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinElectricalAngleAlignment.qml" line="48"/>
        <source>,测试成功</source>
        <translation>, test passed</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinElectricalAngleAlignment.qml" line="181"/>
        <source>测试中,滤波电流 </source>
        <translation>Testing, filtered current </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinElectricalAngleAlignment.qml" line="211"/>
        <source>点击开始电角度测试</source>
        <translation>Click Start to test the electrical angle</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinElectricalAngleAlignment.qml" line="233"/>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinElectricalAngleAlignment.qml" line="240"/>
        <source>关闭</source>
        <translation>Close</translation>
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
    <name>WinMulChartView</name>
    <message>
        <location filename="../qml/UserDef/Dialog/WinMulChartView.qml" line="22"/>
        <source>关节监控</source>
        <translation>Joint monitor</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinMulChartView.qml" line="116"/>
        <source>选择导出目录</source>
        <translation>Choose export folder</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinMulChartView.qml" line="207"/>
        <source>开始所有采集</source>
        <translation>Start all</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinMulChartView.qml" line="214"/>
        <source>停止所有采集</source>
        <translation>Stop all</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinMulChartView.qml" line="222"/>
        <source>一键导出所有关节</source>
        <translation>Export all joints</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinMulChartView.qml" line="228"/>
        <source>显示曲线</source>
        <translation>Show curves</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinMulChartView.qml" line="233"/>
        <source>纯净模式</source>
        <translation>Pure mode</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinMulChartView.qml" line="240"/>
        <source>启动时间</source>
        <translation>Run time</translation>
    </message>
</context>
<context>
    <name>WinParameter</name>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="15"/>
        <source>参数设置 </source>
        <translation>Parameters </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="28"/>
        <source>未知型号</source>
        <translation>Unknown model</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="51"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="147"/>
        <source>位置环比例</source>
        <translation>Position loop P</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="52"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="148"/>
        <source>位置环微分</source>
        <translation>Position loop D</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="54"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="149"/>
        <source>速度环比例</source>
        <translation>Speed loop P</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="55"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="150"/>
        <source>速度环积分</source>
        <translation>Speed loop I</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="58"/>
        <source>电流环比例</source>
        <translation>Current loop P</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="59"/>
        <source>电流环积分</source>
        <translation>Current loop I</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="62"/>
        <source>扭矩环比例</source>
        <translation>Torque loop P</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="63"/>
        <source>扭矩环积分</source>
        <translation>Torque loop I</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="64"/>
        <source>扭矩环微分</source>
        <translation>Torque loop D</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="67"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="69"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="151"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="153"/>
        <source>温度保护</source>
        <translation>Temperature protection</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="67"/>
        <source>板温度保护值(℃)</source>
        <translation>Board temp. limit (℃)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="69"/>
        <source>电机温度保护值(℃)</source>
        <translation>Motor temp. limit (℃)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="73"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="74"/>
        <source>电压</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="73"/>
        <source>最大电压(V)</source>
        <translation>Max. voltage (V)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="74"/>
        <source>最小电压(V)</source>
        <translation>Min. voltage (V)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="76"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="78"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="81"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="84"/>
        <source>加速度</source>
        <translation>Acceleration</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="76"/>
        <source>最大正向加速度(0.01Hz/ms)</source>
        <translation>Max. fwd accel. (0.01Hz/ms)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="78"/>
        <source>最大反向加速度(0.01Hz/ms)</source>
        <translation>Max. rev accel. (0.01Hz/ms)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="81"/>
        <source>轮廓加速度(cnt/s/s)</source>
        <translation>Profile accel. (cnt/s/s)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="84"/>
        <source>轮廓加加速度(cnt/s/s)</source>
        <translation>Profile jerk (cnt/s/s)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="86"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="88"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="90"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="159"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="161"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="163"/>
        <source>电流</source>
        <translation>Current</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="86"/>
        <source>最大正电流(mA)</source>
        <translation>Max. pos. current (mA)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="88"/>
        <source>最小负电流(mA)</source>
        <translation>Min. neg. current (mA)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="90"/>
        <source>最大电流绝对值(mA)</source>
        <translation>Max. abs. current (mA)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="92"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="94"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="167"/>
        <source>速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="92"/>
        <source>最大正向允许速度(0.01Hz)</source>
        <translation>Max. fwd speed (0.01Hz)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="94"/>
        <source>最大反向允许速度(0.01Hz)</source>
        <translation>Max. rev speed (0.01Hz)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="96"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="98"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="100"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="102"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="104"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="107"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="109"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="168"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="170"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="172"/>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="96"/>
        <source>位置偏移(cnt)</source>
        <translation>Position offset (cnt)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="98"/>
        <source>最大正向位置(cnt)</source>
        <translation>Max. fwd position (cnt)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="100"/>
        <source>最大反向位置(cnt)</source>
        <translation>Max. rev position (cnt)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="102"/>
        <source>编码偏移</source>
        <translation>Encoder offset</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="104"/>
        <source>输出端位置偏移(cnt)</source>
        <translation>Output pos. offset (cnt)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="107"/>
        <source>输出端最大正向位置(cnt)</source>
        <translation>Output max. fwd pos. (cnt)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="109"/>
        <source>输出端最大反向位置(cnt)</source>
        <translation>Output max. rev pos. (cnt)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="112"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="114"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="116"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="118"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="120"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="122"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="125"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="126"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="128"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="130"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="131"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="132"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="136"/>
        <source>基本</source>
        <translation>Basic</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="112"/>
        <source>CAN ID</source>
        <translation>CAN ID</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="114"/>
        <source>电机型号</source>
        <translation>Motor model</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="116"/>
        <source>温度传感器类型</source>
        <translation>Temperature sensor type</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="118"/>
        <source>减速比</source>
        <translation>Reduction ratio</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="120"/>
        <source>编码器工作模式</source>
        <translation>Encoder mode</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="122"/>
        <source>8字节指令控制模式</source>
        <translation>8-byte command mode</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="125"/>
        <source>硬件版本号</source>
        <translation>Hardware version</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="126"/>
        <source>软件版本号</source>
        <translation>Software version</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="128"/>
        <source>电池电压</source>
        <translation>Battery voltage</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="130"/>
        <source>刹车类型</source>
        <translation>Brake type</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="131"/>
        <source>电机极对数</source>
        <translation>Motor pole pairs</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="132"/>
        <source>采样电阻</source>
        <translation>Shunt resistor</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="136"/>
        <source>SN码</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="151"/>
        <source>板温度保护值</source>
        <translation>Board temperature limit</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="153"/>
        <source>电机温度保护值</source>
        <translation>Motor temperature limit</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="155"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="157"/>
        <source>轮廓速度</source>
        <translation>Profile velocity</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="155"/>
        <source>轮廓加速度</source>
        <translation>Profile acceleration</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="157"/>
        <source>轮廓减速度</source>
        <translation>Profile deceleration</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="159"/>
        <source>最大正电流</source>
        <translation>Max. positive current</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="161"/>
        <source>最小负电流</source>
        <translation>Min. negative current</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="163"/>
        <source>最大电流绝对值</source>
        <translation>Max. absolute current</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="165"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="166"/>
        <source>扭矩</source>
        <translation>Torque</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="165"/>
        <source>最大扭矩</source>
        <translation>Max. torque</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="166"/>
        <source>扭矩斜率</source>
        <translation>Torque slope</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="167"/>
        <source>最大速度</source>
        <translation>Max. speed</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="168"/>
        <source>位置偏移</source>
        <translation>Position offset</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="170"/>
        <source>最大正向位置</source>
        <translation>Max. forward position</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="172"/>
        <source>最大反向位置</source>
        <translation>Max. reverse position</translation>
    </message>
</context>
<context>
    <name>WinPiecewisePid</name>
    <message>
        <location filename="../qml/UserDef/Dialog/WinPiecewisePid.qml" line="14"/>
        <source>分段式PID</source>
        <translation>Piecewise PID</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinPiecewisePid.qml" line="67"/>
        <source>保存</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>WinResponseTimeAnalysis</name>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="184"/>
        <source>没有可导出的数据</source>
        <translation>No data to export</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="188"/>
        <source>导出失败，文件无法写入: </source>
        <translation>Export failed, the file cannot be written: </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="20"/>
        <source>响应测试 </source>
        <translation>Response test </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="250"/>
        <source>Save File as</source>
        <translation>Save File as</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="255"/>
        <source>CSV files(*.csv)</source>
        <translation>CSV files(*.csv)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="277"/>
        <source>电流模式</source>
        <translation>Current mode</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="278"/>
        <source>速度模式</source>
        <translation>Speed mode</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="279"/>
        <source>位置模式</source>
        <translation>Position mode</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="280"/>
        <source>输出端位置模式</source>
        <translation>Output position mode</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="281"/>
        <source>扭矩模式</source>
        <translation>Torque mode</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="316"/>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="403"/>
        <source>电流(mA):</source>
        <translation>Current (mA):</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="317"/>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="411"/>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="421"/>
        <source>速度(0.01Hz):</source>
        <translation>Speed (0.01 Hz):</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="318"/>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="422"/>
        <source>位置(cnt):</source>
        <translation>Position (cnt):</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="319"/>
        <source>输出端位置(cnt):</source>
        <translation>Output position (cnt):</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="320"/>
        <source>扭矩:</source>
        <translation>Torque:</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="322"/>
        <source>最大速度</source>
        <translation>Max speed</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="323"/>
        <source>误差范围</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="324"/>
        <source>采样周期</source>
        <translation>Sample period</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="333"/>
        <source>运行</source>
        <translation>Run</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="347"/>
        <source>目标1</source>
        <translation>Target 1</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="348"/>
        <source>最大速度1:</source>
        <translation>Max speed 1:</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="349"/>
        <source>停留时间1:</source>
        <translation>Dwell time 1:</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="351"/>
        <source>目标2</source>
        <translation>Target 2</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="352"/>
        <source>最大速度2:</source>
        <translation>Max speed 2:</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="353"/>
        <source>停留时间2:</source>
        <translation>Dwell time 2:</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="355"/>
        <source>往复运动:</source>
        <translation>Reciprocating moves:</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="365"/>
        <source>往复运行</source>
        <translation>Run reciprocating</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="392"/>
        <source>轮廓转矩模式</source>
        <translation>Profile torque mode</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="393"/>
        <source>轮廓速度模式</source>
        <translation>Profile speed mode</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="394"/>
        <source>轮廓位置模式</source>
        <translation>Profile position mode</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="395"/>
        <source>周期位置模式</source>
        <translation>Cyclic position mode</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="441"/>
        <source>停止电机</source>
        <translation>Stop motor</translation>
    </message>
</context>
<context>
    <name>WinSetJointMotion</name>
    <message>
        <location filename="../qml/UserDef/Pannel/WinSetJointMotion.qml" line="17"/>
        <source>关节运动参数 </source>
        <translation>Joint motion </translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinSetJointMotion.qml" line="292"/>
        <source>减速比</source>
        <translation>Reduction ratio</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinSetJointMotion.qml" line="297"/>
        <source>编码器数目</source>
        <translation>Encoder count</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinSetJointMotion.qml" line="302"/>
        <source>角度调整步长</source>
        <translation>Angle step</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinSetJointMotion.qml" line="313"/>
        <source>当前角度</source>
        <translation>Current angle</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinSetJointMotion.qml" line="332"/>
        <source>控制角度</source>
        <translation>Control angle</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinSetJointMotion.qml" line="346"/>
        <source>最大正向角度</source>
        <translation>Max. forward angle</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinSetJointMotion.qml" line="351"/>
        <source>最小反向角度</source>
        <translation>Min. reverse angle</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinSetJointMotion.qml" line="356"/>
        <source>角度偏移</source>
        <translation>Angle offset</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinSetJointMotion.qml" line="361"/>
        <source>最大正向速度</source>
        <translation>Max. forward speed</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinSetJointMotion.qml" line="366"/>
        <source>最小反向速度</source>
        <translation>Min. reverse speed</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinSetJointMotion.qml" line="377"/>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>WinWorkMode</name>
    <message>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="13"/>
        <source>工作模式</source>
        <translation>Work mode</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="76"/>
        <source>电流模式</source>
        <translation>Current mode</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="77"/>
        <source>速度模式</source>
        <translation>Speed mode</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="78"/>
        <source>位置模式</source>
        <translation>Position mode</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="79"/>
        <source>输出端位置模式</source>
        <translation>Output position mode</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="80"/>
        <source>扭矩模式</source>
        <translation>Torque mode</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="81"/>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="168"/>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="238"/>
        <source>轮廓位置模式</source>
        <translation>Profile position mode</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="103"/>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="191"/>
        <source>电流(mA):</source>
        <translation>Current (mA):</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="111"/>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="143"/>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="199"/>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="207"/>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="301"/>
        <source>速度(0.01Hz):</source>
        <translation>Speed (0.01Hz):</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="119"/>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="145"/>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="209"/>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="271"/>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="289"/>
        <source>位置(cnt):</source>
        <translation>Position (cnt):</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="127"/>
        <source>输出端位置(cnt):</source>
        <translation>Output position (cnt):</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="135"/>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="312"/>
        <source>扭矩:</source>
        <translation>Torque:</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="166"/>
        <source>轮廓转矩模式</source>
        <translation>Profile torque mode</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="167"/>
        <source>轮廓速度模式</source>
        <translation>Profile velocity mode</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="169"/>
        <source>力位混合模式</source>
        <translation>Force-position hybrid mode</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="218"/>
        <source>KP参数:</source>
        <translation>Kp:</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="239"/>
        <source>周期位置模式</source>
        <translation>Cyclic position mode</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="240"/>
        <source>周期速度模式</source>
        <translation>Cyclic velocity mode</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="241"/>
        <source>周期转矩模式</source>
        <translation>Cyclic torque mode</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="264"/>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="282"/>
        <source>轮廓速度(0.01Hz):</source>
        <translation>Profile speed (0.01Hz):</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="327"/>
        <source>停止电机</source>
        <translation>Stop motor</translation>
    </message>
</context>
<context>
    <name>WorkspaceFileReader</name>
    <message>
        <location filename="../app/WorkspaceFileReader.cpp" line="103"/>
        <source>第 %1 条记录</source>
        <translation>Record %1</translation>
    </message>
    <message>
        <location filename="../app/WorkspaceFileReader.cpp" line="116"/>
        <source>%1不是对象</source>
        <translation>%1 is not an object</translation>
    </message>
    <message>
        <location filename="../app/WorkspaceFileReader.cpp" line="123"/>
        <source>%1的字段名「%2」长 %3 个字符，超过上限 %4</source>
        <translation>%1: the key &quot;%2&quot; is %3 characters long, more than %4</translation>
    </message>
    <message>
        <location filename="../app/WorkspaceFileReader.cpp" line="127"/>
        <source>%1的字段「%2」不是单个值</source>
        <translation>%1: the field &quot;%2&quot; is not a single value</translation>
    </message>
    <message>
        <location filename="../app/WorkspaceFileReader.cpp" line="130"/>
        <source>%1的字段「%2」长 %3 个字符，超过上限 %4</source>
        <translation>%1: the field &quot;%2&quot; is %3 characters long, more than %4</translation>
    </message>
    <message>
        <location filename="../app/WorkspaceFileReader.cpp" line="134"/>
        <source>%1没有类型</source>
        <translation>%1 has no type</translation>
    </message>
    <message>
        <location filename="../app/WorkspaceFileReader.cpp" line="136"/>
        <source>%1的类型「%2」未知</source>
        <translation>%1: unknown type &quot;%2&quot;</translation>
    </message>
    <message>
        <location filename="../app/WorkspaceFileReader.cpp" line="141"/>
        <source>%1没有名称</source>
        <translation>%1 has no name</translation>
    </message>
    <message>
        <location filename="../app/WorkspaceFileReader.cpp" line="159"/>
        <source>无法打开文件：%1</source>
        <translation>Cannot open the file: %1</translation>
    </message>
    <message>
        <location filename="../app/WorkspaceFileReader.cpp" line="164"/>
        <location filename="../app/WorkspaceFileReader.cpp" line="176"/>
        <source>文件大小超过工作区文件上限 %1 字节</source>
        <translation>The file is larger than the %1 bytes a workspace file may have</translation>
    </message>
    <message>
        <location filename="../app/WorkspaceFileReader.cpp" line="168"/>
        <source>无法读取文件：%1</source>
        <translation>Cannot read the file: %1</translation>
    </message>
    <message>
        <location filename="../app/WorkspaceFileReader.cpp" line="202"/>
        <source>不是有效的 JSON 文本（第 %1 个字节：不是 JSON 的字符）</source>
        <translation>Not valid JSON text (byte %1: a character JSON does not allow)</translation>
    </message>
    <message>
        <location filename="../app/WorkspaceFileReader.cpp" line="187"/>
        <source>嵌套超过 %1 层，不是工作区文件</source>
        <translation>Nested deeper than %1 levels: not a workspace file</translation>
    </message>
    <message>
        <location filename="../app/WorkspaceFileReader.cpp" line="190"/>
        <source>记录超过 %1 条，不是工作区文件</source>
        <translation>More than %1 records: not a workspace file</translation>
    </message>
    <message>
        <location filename="../app/WorkspaceFileReader.cpp" line="202"/>
        <source>不是有效的 JSON 文本（第 %1 个字节：%2）</source>
        <translation>Not valid JSON text (byte %1: %2)</translation>
    </message>
    <message>
        <location filename="../app/WorkspaceFileReader.cpp" line="198"/>
        <source>文件中没有记录列表</source>
        <translation>The file holds no list of records</translation>
    </message>
</context>
<context>
    <name>Xlab</name>
    <message>
        <location filename="../qml/components/basic/Xlab.qml" line="19"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location filename="../qml/components/basic/Xlab.qml" line="39"/>
        <source>mm</source>
        <translation>mm</translation>
    </message>
</context>
<context>
    <name>XmlHelper</name>
    <message>
        <location filename="../actions/XmlHelper.cpp" line="120"/>
        <source>磁盘空间不足，动作文件“%1”未修改</source>
        <translation>The disk is full; action file “%1” was not changed</translation>
    </message>
    <message>
        <location filename="../actions/XmlHelper.cpp" line="122"/>
        <source>无法写入动作文件“%1”（%2），文件未修改</source>
        <translation>Cannot write action file “%1” (%2); the file was not changed</translation>
    </message>
    <message>
        <location filename="../actions/XmlHelper.cpp" line="332"/>
        <source>动作“%1”嵌套超过 %2 层，未保存</source>
        <translation>Action “%1” nests deeper than %2 levels: not saved</translation>
    </message>
    <message>
        <location filename="../actions/XmlHelper.cpp" line="335"/>
        <source>动作“%1”超过 %2 个元素，未保存</source>
        <translation>Action “%1” holds more than %2 elements: not saved</translation>
    </message>
    <message>
        <location filename="../actions/XmlHelper.cpp" line="340"/>
        <source>动作文件“%1”嵌套超过 %2 层，未读取</source>
        <translation>Action file “%1” nests deeper than %2 levels: not read</translation>
    </message>
    <message>
        <location filename="../actions/XmlHelper.cpp" line="343"/>
        <source>动作文件“%1”超过 %2 个元素，未读取</source>
        <translation>Action file “%1” holds more than %2 elements: not read</translation>
    </message>
    <message>
        <location filename="../actions/XmlHelper.cpp" line="358"/>
        <source>动作文件“%1”未修改：修改后将超过 %2 个元素或嵌套超过 %3 层</source>
        <translation>Action file “%1” not changed: it would then hold more than %2 elements or nest deeper than %3 levels</translation>
    </message>
    <message>
        <location filename="../actions/XmlHelper.cpp" line="367"/>
        <source>动作文件“%1”中已有名为“%2”的动作，请换一个名称</source>
        <translation>Action file “%1” already holds an action named “%2”; choose another name</translation>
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
<context>
    <name>CanDeviceQueued</name>
    <message>
        <source>CAN适配器（序号 %1）在通道 %2 上无应答，请检查其USB连接</source>
        <translation>CAN adapter %1 does not answer on channel %2; check its USB connection</translation>
    </message>
</context>
<context>
    <name>CompositeSys</name>
    <message>
        <source>无控制器</source>
        <translation>no controller</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>not connected</translation>
    </message>
    <message>
        <source>未上报参数</source>
        <translation>no parameters reported</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>该关节已不存在，没有可导出的数据</source>
        <translation>the joint no longer exists; there is no data to export</translation>
    </message>
    <message>
        <source>错误代码 %1</source>
        <translation>error code %1</translation>
    </message>
    <message>
        <location filename="../app/CompositeSys.cpp" line="243"/>
        <source>不是一条完整的指令（缺少“:”或 OBJECT）</source>
        <translation>Not a complete command (no “:” or no OBJECT)</translation>
    </message>
    <message>
        <location filename="../app/CompositeSys.cpp" line="253"/>
        <source>没有名为“%1”的关节或灵巧手</source>
        <translation>No joint or hand is named “%1”</translation>
    </message>
    <message>
        <location filename="../app/CompositeSys.cpp" line="553"/>
        <source>等待节点“%1”</source>
        <translation>Wait node “%1”</translation>
    </message>
    <message>
        <location filename="../app/CompositeSys.cpp" line="555"/>
        <source>等待超时，已转到下一节点</source>
        <translation>Timed out waiting; went on to the next node</translation>
    </message>
    <message>
        <location filename="../app/CompositeSys.cpp" line="556"/>
        <source>等待超时，未到达目标：%1；已转到下一节点</source>
        <translation>Timed out waiting; target not reached: %1; went on to the next node</translation>
    </message>
</context>
<context>
    <name>WorkspaceRules</name>
    <message>
        <source>设备号</source>
        <translation>Device number</translation>
    </message>
    <message>
        <source>通道选择</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>从站地址</source>
        <translation>Slave address</translation>
    </message>
    <message>
        <source>未知的通信参数 %1</source>
        <translation>Unknown communication setting %1</translation>
    </message>
    <message>
        <source>%1须为整数</source>
        <translation>%1 must be a whole number</translation>
    </message>
    <message>
        <source>%1须在 %2 到 %3 之间</source>
        <translation>%1 must lie between %2 and %3</translation>
    </message>
</context>
<context>
    <name>WriteFailureText</name>
    <message>
        <source>同名文件夹已存在：%1</source>
        <translation>A folder of that name is in the way: %1</translation>
    </message>
    <message>
        <source>文件夹不存在：%1</source>
        <translation>The folder does not exist: %1</translation>
    </message>
    <message>
        <source>没有写入权限：%1</source>
        <translation>No permission to write: %1</translation>
    </message>
    <message>
        <source>磁盘空间不足（剩余 %1 KB）：%2</source>
        <translation>The disk is full (%1 KB left): %2</translation>
    </message>
    <message>
        <source>文件无法写入：%1</source>
        <translation>The file cannot be written: %1</translation>
    </message>
</context>
<context>
    <name>HandOperMng</name>
    <message>
        <location filename="../operations/HandOperMng.cpp" line="126"/>
        <source>手指位置 %1 超出范围 %2~%3</source>
        <translation>Finger position %1 is outside %2~%3</translation>
    </message>
    <message>
        <location filename="../operations/HandOperMng.cpp" line="136"/>
        <source>没有名为“%1”的灵巧手</source>
        <translation>No hand is named “%1”</translation>
    </message>
    <message>
        <location filename="../operations/HandOperMng.cpp" line="145"/>
        <source>灵巧手“%1”未连接或已失去连接，指令未送达</source>
        <translation>Hand “%1” is not connected or its link is lost; the command did not reach it</translation>
    </message>
</context>
<context>
    <name>MmlCmdParser</name>
    <message>
        <location filename="../actions/MmlCmdParser.cpp" line="77"/>
        <source>值为空</source>
        <translation> is empty</translation>
    </message>
    <message>
        <location filename="../actions/MmlCmdParser.cpp" line="83"/>
        <source>“%1”不是数字</source>
        <translation> “%1” is not a number</translation>
    </message>
    <message>
        <location filename="../actions/MmlCmdParser.cpp" line="91"/>
        <source>“%1”超出指令字段能承载的范围</source>
        <translation> “%1” is beyond what the command field can carry</translation>
    </message>
    <message>
        <location filename="../actions/MmlCmdParser.cpp" line="129"/>
        <source>指令“%1”不存在</source>
        <translation>There is no command “%1”</translation>
    </message>
    <message>
        <location filename="../actions/MmlCmdParser.cpp" line="137"/>
        <source>指令“%1”没有 %2=“%3”</source>
        <translation>Command “%1” has no %2=“%3”</translation>
    </message>
    <message>
        <location filename="../actions/MmlCmdParser.cpp" line="152"/>
        <source>参数 %1 的值%2</source>
        <translation>The value of %1%2</translation>
    </message>
    <message>
        <location filename="../actions/MmlCmdParser.cpp" line="168"/>
        <source>缺少“:”，不是一条指令</source>
        <translation>No “:”: not a command</translation>
    </message>
    <message>
        <location filename="../actions/MmlCmdParser.cpp" line="175"/>
        <source>“%1”不是“名称=值”（小数点须写作“.”）</source>
        <translation>“%1” is not “name=value” (write the decimal point as “.”)</translation>
    </message>
</context>
<context>
    <name>MotorOperMng</name>
    <message>
        <location filename="../operations/MotorOperMng.cpp" line="551"/>
        <source>没有这个关节（%1），指令未下发。</source>
        <translation>There is no such joint (%1); the command was not sent.</translation>
    </message>
    <message>
        <location filename="../operations/MotorOperMng.cpp" line="681"/>
        <source>关节「%1」：执行方式 %2 无效，指令未下发。</source>
        <translation>Joint “%1”: way of execution %2 is not valid; the command was not sent.</translation>
    </message>
    <message>
        <location filename="../operations/MotorOperMng.cpp" line="790"/>
        <source>没有名为“%1”的关节</source>
        <translation>No joint is named “%1”</translation>
    </message>
    <message>
        <location filename="../operations/MotorOperMng.cpp" line="802"/>
        <source>关节“%1”未连接或已失去连接，指令未送达</source>
        <translation>Joint “%1” is not connected or its link is lost; the command did not reach it</translation>
    </message>
    <message>
        <location filename="../operations/MotorOperMng.cpp" line="804"/>
        <source>关节“%1”未接受该指令（状态 %2）</source>
        <translation>Joint “%1” did not take the command (status %2)</translation>
    </message>
    <message>
        <location filename="../operations/MotorOperMng.cpp" line="893"/>
        <source>无法创建记录文件 %1：%2。采集继续，数据只在内存中，请停止后导出。</source>
        <translation>Cannot create the recording file %1: %2. The collection goes on with the data in memory only; export them after stopping.</translation>
    </message>
    <message>
        <location filename="../operations/MotorOperMng.cpp" line="923"/>
        <source>记录文件 %1 缺少最后 %2 行（无法写入）。这些数据仍在内存中，请用“导出数据”保存。</source>
        <translation>The recording file %1 lacks its last %2 rows (they could not be written). They are still in memory: save them with &quot;Export data&quot;.</translation>
    </message>
    <message>
        <location filename="../operations/MotorOperMng.cpp" line="958"/>
        <source>记录文件 %1 无法写入：%2。%3 行等待写入，采集继续，将自动重试。</source>
        <translation>The recording file %1 cannot be written: %2. %3 rows wait to be written; the collection goes on and writing is retried.</translation>
    </message>
    <message>
        <source>当前「8字节指令控制模式」为 0（PT模式），无法下发轮廓位置模式。

请在参数设置中将「8字节指令控制模式」设为 1，完成后请重新上下电</source>
        <translation>The &quot;8-byte command mode&quot; is 0 (PT mode), so the profile position mode cannot be sent.

Set the &quot;8-byte command mode&quot; to 1 in the parameter settings, then power the joint off and on again</translation>
    </message>
    <message>
        <source>未读取到有效的「8字节指令控制模式」（须为 1 才可使用轮廓位置）。

请先在参数设置中设为 1，设置完成后请重新上下电使参数生效。</source>
        <translation>No valid &quot;8-byte command mode&quot; has been read (it must be 1 for profile position).

Set it to 1 in the parameter settings first, then power the joint off and on again so that it takes effect.</translation>
    </message>
</context>
<context>
    <name>NotRunLines</name>
    <message>
        <location filename="../actions/NotRunLines.cpp" line="44"/>
        <source>以下 %1 行指令未能执行，其余指令已照常执行：</source>
        <translation>Lines that could not run (%1); the other lines ran as usual:</translation>
    </message>
    <message>
        <location filename="../actions/NotRunLines.cpp" line="50"/>
        <source>（%1 次）</source>
        <translation> (%1 times)</translation>
    </message>
    <message>
        <location filename="../actions/NotRunLines.cpp" line="54"/>
        <source>……另有 %1 行未列出</source>
        <translation>… and %1 more lines not listed</translation>
    </message>
</context>
<context>
    <name>RobotHandOper</name>
    <message>
        <location filename="../operations/RobotHandOper.cpp" line="524"/>
        <source>串口 %1 已被其他程序或用户占用（或当前用户无权打开）；请关闭占用它的程序或申请权限后重新打开</source>
        <translation>The port %1 is in use by another program or user (or this user may not open it); close that program or ask for access, then open again</translation>
    </message>
    <message>
        <location filename="../operations/RobotHandOper.cpp" line="526"/>
        <source>串口 %1 已不存在；请检查连线后重新搜索</source>
        <translation>The port %1 is gone; check the cable and search again</translation>
    </message>
    <message>
        <location filename="../operations/RobotHandOper.cpp" line="528"/>
        <source>打开灵巧手失败（代码 %1）</source>
        <translation>Opening the hand failed (code %1)</translation>
    </message>
</context>
<context>
    <name>NodeIndicator</name>
    <message>
        <location filename="../qml/UserDef/NodeIndicator.qml" line="117"/>
        <source>丢帧</source>
        <translation>Lost frames</translation>
    </message>
</context>
</TS>
