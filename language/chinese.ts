<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>ActionEditorMenu</name>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/ActionEditorMenu.qml" line="17"/>
        <source>命令编辑节点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/ActionEditorMenu.qml" line="20"/>
        <source>命令编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/ActionEditorMenu.qml" line="24"/>
        <source>条件判断节点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/ActionEditorMenu.qml" line="27"/>
        <source>条件判断</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/ActionEditorMenu.qml" line="32"/>
        <source>随机数节点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/ActionEditorMenu.qml" line="35"/>
        <source>随机数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/ActionEditorMenu.qml" line="39"/>
        <source>等待节点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/ActionEditorMenu.qml" line="42"/>
        <source>等待</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AgentAdmissionDialog</name>
    <message>
        <location filename="../qml/dialogs/wifi/AgentAdmissionDialog.qml" line="23"/>
        <source>远程客户端请求</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/AgentAdmissionDialog.qml" line="57"/>
        <source>不在允许列表中的地址 %1 请求：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/AgentAdmissionDialog.qml" line="70"/>
        <source>允许后，该地址将加入允许列表，可以控制本机的设备。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/AgentAdmissionDialog.qml" line="77"/>
        <source>允许</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/AgentAdmissionDialog.qml" line="88"/>
        <source>拒绝</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AgentServerOper</name>
    <message>
        <location filename="../app/AgentServerOper.cpp" line="31"/>
        <source>关节 ID %1（PCAN 通道 %2）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/AgentServerOper.cpp" line="32"/>
        <source>关节 ID %1（ControlCAN 设备 %2 通道 %3）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/AgentServerOper.cpp" line="35"/>
        <source>机械手（串口 %1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/AgentServerOper.cpp" line="37"/>
        <source>关节（EtherCAT 主站卡，从站 %1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/AgentServerOper.cpp" line="39"/>
        <source>关节（USB EtherCAT 主站，从站 %1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/AgentServerOper.cpp" line="41"/>
        <source>未知设备（连接类型 %1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/AgentServerOper.cpp" line="49"/>
        <source>连接并控制 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/AgentServerOper.cpp" line="51"/>
        <source>查询本机的设备数量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/AgentServerOper.cpp" line="53"/>
        <source>查询本机的串口</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArmControlPage</name>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="20"/>
        <location filename="../qml/contents/ArmControlPage.qml" line="126"/>
        <source>未连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="21"/>
        <source>一公斤</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="88"/>
        <source>步长 %1 无法准确发送给机械臂，未发送</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="115"/>
        <source>连接成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="152"/>
        <source>轨迹 %1 未删除：机械臂未连接或轨迹已不在列表中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="184"/>
        <source>未能连接机械臂 %1:%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="195"/>
        <source>确定删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="195"/>
        <source>.txt的轨迹 吗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="257"/>
        <source>轨迹记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="282"/>
        <source>拖动轨迹</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="290"/>
        <location filename="../qml/contents/ArmControlPage.qml" line="395"/>
        <source>导入轨迹</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="318"/>
        <source>轨迹1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="318"/>
        <source>轨迹2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="318"/>
        <source>轨迹3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="327"/>
        <source>确定删除 &apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="327"/>
        <source>.txt&apos; 的轨迹 吗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="372"/>
        <source>确定删除当前轨迹 吗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="404"/>
        <source>删除所有</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="406"/>
        <source>确定删除全部轨迹 吗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="453"/>
        <source>断开连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="453"/>
        <source>连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="489"/>
        <source>成功添加点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="501"/>
        <source>添加夹爪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="504"/>
        <source>成功添加夹爪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="515"/>
        <source>查看队列</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="552"/>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="552"/>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="553"/>
        <source>RX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="553"/>
        <location filename="../qml/contents/ArmControlPage.qml" line="561"/>
        <location filename="../qml/contents/ArmControlPage.qml" line="569"/>
        <source>°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="560"/>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="561"/>
        <source>RY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="568"/>
        <source>Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="569"/>
        <source>RZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="595"/>
        <source>慢</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="595"/>
        <source>快</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="637"/>
        <source>负载:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="711"/>
        <source>回到原点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="751"/>
        <source>显示位置值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="764"/>
        <source>速度(°/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="792"/>
        <source>参数设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="818"/>
        <source>位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/ArmControlPage.qml" line="826"/>
        <source>关节</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssembleMenu</name>
    <message>
        <location filename="../qml/UserDef/Menu/AssembleMenu.qml" line="28"/>
        <source>HandRight</source>
        <translation>右手</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/AssembleMenu.qml" line="29"/>
        <source>HandLeft</source>
        <translation>左手</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/AssembleMenu.qml" line="30"/>
        <source>Link</source>
        <translation>连杆</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/AssembleMenu.qml" line="31"/>
        <source>LinkL</source>
        <translation>L形连杆</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/AssembleMenu.qml" line="32"/>
        <source>LinkU</source>
        <translation>U形连杆</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/AssembleMenu.qml" line="33"/>
        <source>Transmission</source>
        <translation>传动件</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/AssembleMenu.qml" line="34"/>
        <source>Cylinder</source>
        <translation>圆柱</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/AssembleMenu.qml" line="205"/>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/AssembleMenu.qml" line="212"/>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/AssembleMenu.qml" line="234"/>
        <source>delete(only this)</source>
        <translation>删除（仅此项）</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/AssembleMenu.qml" line="239"/>
        <source>delete(with children)</source>
        <translation>删除（含子项）</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/AssembleMenu.qml" line="245"/>
        <source>change link material</source>
        <translation>更换连杆材质</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/AssembleMenu.qml" line="265"/>
        <source>Paste(only this)</source>
        <translation>粘贴（仅此项）</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/AssembleMenu.qml" line="271"/>
        <source>Paste(with children)</source>
        <translation>粘贴（含子项）</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/AssembleMenu.qml" line="278"/>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/AssembleMenu.qml" line="283"/>
        <source>Load</source>
        <translation>加载</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/AssembleMenu.qml" line="288"/>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
</context>
<context>
    <name>BtnIcon</name>
    <message>
        <location filename="../qml/components/basic/BtnIcon.qml" line="25"/>
        <source>play</source>
        <translation>播放</translation>
    </message>
</context>
<context>
    <name>CChartView</name>
    <message>
        <location filename="../qml/components/CChartView.qml" line="422"/>
        <source>目标值</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFieldWithTitle</name>
    <message>
        <location filename="../qml/components/wifi/CFieldWithTitle.qml" line="8"/>
        <source>名称</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMultSpinBoxFrame</name>
    <message>
        <location filename="../qml/components/CMultSpinBoxFrame.qml" line="13"/>
        <source>直接执行</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTextField</name>
    <message>
        <location filename="../qml/components/basic/CTextField.qml" line="20"/>
        <source>请输入</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTitleBar</name>
    <message>
        <location filename="../qml/components/CTitleBar.qml" line="133"/>
        <source>设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/components/CTitleBar.qml" line="140"/>
        <source>关于</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/components/CTitleBar.qml" line="148"/>
        <source>帮助手册</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTreeView</name>
    <message>
        <location filename="../qml/components/CTreeView.qml" line="158"/>
        <source>设置成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/components/CTreeView.qml" line="160"/>
        <location filename="../qml/components/CTreeView.qml" line="212"/>
        <location filename="../qml/components/CTreeView.qml" line="237"/>
        <source>设置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/components/CTreeView.qml" line="175"/>
        <location filename="../qml/components/CTreeView.qml" line="228"/>
        <source>运行中不允许设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/components/CTreeView.qml" line="182"/>
        <location filename="../qml/components/CTreeView.qml" line="188"/>
        <source>请输入数值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/components/CTreeView.qml" line="267"/>
        <source>波特率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关节回读值为 %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CWindow</name>
    <message>
        <location filename="../qml/components/basic/CWindow.qml" line="142"/>
        <source>关闭后数据采集将会停止并且清空，请确定是否关闭!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChartLegendTexts</name>
    <message>
        <location filename="../app/ChartLegendTexts.cpp" line="30"/>
        <source>电流 =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/ChartLegendTexts.cpp" line="31"/>
        <source>速度 =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/ChartLegendTexts.cpp" line="32"/>
        <source>位置 =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/ChartLegendTexts.cpp" line="35"/>
        <source>扭矩 = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/ChartLegendTexts.cpp" line="37"/>
        <source>目标位置 = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/ChartLegendTexts.cpp" line="38"/>
        <source>轮廓速度 = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/ChartLegendTexts.cpp" line="38"/>
        <source>目标速度 = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/ChartLegendTexts.cpp" line="40"/>
        <source>目标电流 =</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CmdComboBox</name>
    <message>
        <location filename="../qml/components/udf/CmdComboBox.qml" line="10"/>
        <source>Command</source>
        <translation>命令</translation>
    </message>
</context>
<context>
    <name>CmdInput</name>
    <message>
        <location filename="../qml/components/udf/CmdInput.qml" line="11"/>
        <source>Command</source>
        <translation>命令</translation>
    </message>
</context>
<context>
    <name>CmdNode</name>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/CmdNode.qml" line="10"/>
        <source>命令编辑</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComboxWithTitle</name>
    <message>
        <location filename="../qml/components/wifi/ComboxWithTitle.qml" line="11"/>
        <source>名称</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigFile</name>
    <message>
        <location filename="../app/ConfigFile.cpp" line="90"/>
        <source>无法读取配置文件 %1：本次运行使用默认设置，设置的更改不会保存。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/ConfigFile.cpp" line="96"/>
        <source>配置文件 %1 过大（%2 字节），未读取：本次运行使用默认设置，设置的更改不会保存。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/ConfigFile.cpp" line="113"/>
        <source>配置文件 %1 格式有误，未改动：本次运行使用能读出的设置和默认设置，设置的更改不会保存。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/ConfigFile.cpp" line="146"/>
        <source>无法写入配置文件 %1：设置的更改只在本次运行有效。</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="202"/>
        <source>录制失败！请检查名称是否重复等问题！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="260"/>
        <source>参数已导出到 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="262"/>
        <source>参数导出失败：文件无法写入 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="253"/>
        <source>没有可导出的关节参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="196"/>
        <source>录制失败！手“%1”尚未上报手指位置，请连接后再录制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="273"/>
        <source>未知错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="275"/>
        <source>CSV解析失败: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="298"/>
        <source>确认对所有关节置零位?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="310"/>
        <source>选择CSV文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="312"/>
        <source>CSV 文件 (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="312"/>
        <source>所有文件 (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="370"/>
        <source>一键搜索</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="379"/>
        <source>连接所有</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="386"/>
        <source>断开所有</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="395"/>
        <source>操控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="400"/>
        <source>清除告警</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="407"/>
        <source>关节监控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="414"/>
        <source>数据回放</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="420"/>
        <source>远程连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="425"/>
        <source>服务端设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="431"/>
        <source>客户端设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="441"/>
        <source>人形操作</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="446"/>
        <source>设置零位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="454"/>
        <source>动作任务</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="459"/>
        <source>动作录制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="466"/>
        <source>动作组合</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="473"/>
        <source>动作播放</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="481"/>
        <source>版本一致性校验</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="488"/>
        <source>静摩擦力测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="495"/>
        <source>一键导出参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="500"/>
        <source>一键配置参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="508"/>
        <source>模型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="513"/>
        <source>另存为</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="520"/>
        <source>载入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="526"/>
        <source>仿真</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/ControlMenu.qml" line="531"/>
        <source>分组管理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有可导出的关节参数：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参数已导出到 %1，未导出：%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ControlView</name>
    <message>
        <location filename="../qml/UserDef/ControlView.qml" line="95"/>
        <source>以下关节角度超出范围[-180°, 180°]：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/ControlView.qml" line="98"/>
        <source>请调整角度后再设置零位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/ControlView.qml" line="539"/>
        <source>控制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关节 %1 通信已断开：%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CurveSelector</name>
    <message>
        <location filename="../qualitytest/CurveSelector.cpp" line="24"/>
        <source>曲线选择器</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataView</name>
    <message>
        <location filename="../qualitytest/DataView.cpp" line="105"/>
        <source>主工具栏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qualitytest/DataView.cpp" line="106"/>
        <source>隐藏选择器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qualitytest/DataView.cpp" line="107"/>
        <source>隐藏曲线选择器窗口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qualitytest/DataView.cpp" line="108"/>
        <source>重新打开选择器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qualitytest/DataView.cpp" line="109"/>
        <source>重新打开曲线选择器窗口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qualitytest/DataView.cpp" line="110"/>
        <source>导入数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qualitytest/DataView.cpp" line="111"/>
        <source>导入CSV数据文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qualitytest/DataView.cpp" line="113"/>
        <location filename="../qualitytest/DataView.cpp" line="238"/>
        <source>左Y轴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qualitytest/DataView.cpp" line="114"/>
        <location filename="../qualitytest/DataView.cpp" line="241"/>
        <source>右Y轴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qualitytest/DataView.cpp" line="168"/>
        <source>未导入数据: 没有选择有效的文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qualitytest/DataView.cpp" line="178"/>
        <source>正在导入数据... %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qualitytest/DataView.cpp" line="187"/>
        <source>导入失败: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qualitytest/DataView.cpp" line="483"/>
        <source>曲线: %1
X: %2
Y: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogAbout</name>
    <message>
        <location filename="../qml/dialogs/DialogAbout.qml" line="15"/>
        <source>关于</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogAbout.qml" line="45"/>
        <source>软件名称：泽蒙上位机枢工台</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogAbout.qml" line="46"/>
        <source>版本：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogAbout.qml" line="47"/>
        <source>发布日期：2026年06月16日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogAbout.qml" line="64"/>
        <source>感谢您使用枢工台！您的支持是我们不断进步的动力。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogAbout.qml" line="71"/>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogActionEditor</name>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionEditor.qml" line="17"/>
        <source>动作命令编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionEditor.qml" line="38"/>
        <source>保存失败!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionEditor.qml" line="91"/>
        <source>复位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionEditor.qml" line="99"/>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionEditor.qml" line="107"/>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogActionPlay</name>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionPlay.qml" line="23"/>
        <source>动作播放</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionPlay.qml" line="91"/>
        <location filename="../qml/UserDef/Dialog/DialogActionPlay.qml" line="92"/>
        <source>(停止)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionPlay.qml" line="96"/>
        <source>有关节角度超出限位，是否继续播放？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionPlay.qml" line="99"/>
        <source>° (限位 [</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionPlay.qml" line="167"/>
        <source>确定删除动作“%1”吗？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionPlay.qml" line="177"/>
        <source>删除失败！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionPlay.qml" line="253"/>
        <source>刷新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionPlay.qml" line="315"/>
        <source>编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionPlay.qml" line="322"/>
        <source>删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionPlay.qml" line="338"/>
        <source>全部停止</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogActionRecord</name>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionRecord.qml" line="35"/>
        <source>动作录制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionRecord.qml" line="103"/>
        <location filename="../qml/UserDef/Dialog/DialogActionRecord.qml" line="120"/>
        <source>请至少选择一组!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionRecord.qml" line="112"/>
        <source>请输入保存的动作名称!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionRecord.qml" line="116"/>
        <source>请重新输入保存的动作名称!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionRecord.qml" line="129"/>
        <source>新建成功！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionRecord.qml" line="132"/>
        <source>创建失败！请检查名称是否重复等问题！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionRecord.qml" line="143"/>
        <source>删除失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionRecord.qml" line="150"/>
        <source>删除失败！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionRecord.qml" line="202"/>
        <location filename="../qml/UserDef/Dialog/DialogActionRecord.qml" line="268"/>
        <source>录制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionRecord.qml" line="239"/>
        <source>启动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionRecord.qml" line="246"/>
        <source>结束</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionRecord.qml" line="259"/>
        <source>动作名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionRecord.qml" line="281"/>
        <source>动作</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionRecord.qml" line="309"/>
        <source>文件名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionRecord.qml" line="321"/>
        <source>新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionRecord.qml" line="328"/>
        <location filename="../qml/UserDef/Dialog/DialogActionRecord.qml" line="379"/>
        <source>删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionRecord.qml" line="372"/>
        <source>编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionRecord.qml" line="384"/>
        <source>请确认是否删除动作“%1”?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionRecord.qml" line="393"/>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionRecord.qml" line="394"/>
        <source>请确认是否删除当前动作集?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogActionSequenceEditor</name>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionSequenceEditor.qml" line="28"/>
        <source>动作序列编辑器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionSequenceEditor.qml" line="117"/>
        <source>当前动作有未保存的修改，打开“%1”后将丢失，是否打开?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionSequenceEditor.qml" line="130"/>
        <source>请确认是否删除动作“%1”?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionSequenceEditor.qml" line="136"/>
        <source>删除失败！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionSequenceEditor.qml" line="343"/>
        <source>已打开动作：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionSequenceEditor.qml" line="465"/>
        <source>打开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionSequenceEditor.qml" line="471"/>
        <source>删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogActionSequenceEditor.qml" line="116"/>
        <location filename="../qml/UserDef/Dialog/DialogActionSequenceEditor.qml" line="481"/>
        <source>当前动作有未保存的修改，关闭后将丢失，是否关闭?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogAutoSetPara</name>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="14"/>
        <source>一键配置参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="65"/>
        <source>准备就绪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="68"/>
        <source>CSV数据无效或解析失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="76"/>
        <source> 数值无效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="77"/>
        <source> 必须为正数（当前值 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="78"/>
        <source> 必须为负数（当前值 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="79"/>
        <source> 不能大于10000（当前值 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="85"/>
        <source>CSV数据无效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="87"/>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="170"/>
        <source>未找到必需的列：关节名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="92"/>
        <source>参数校验未通过，请修正后再配置：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="96"/>
        <source>... 还有 %1 项错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="116"/>
        <source>  [错误] 第 %1 行命令无效: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="126"/>
        <source>正在处理第 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="126"/>
        <source> 行...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="131"/>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="210"/>
        <source>  [错误] 未找到关节: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="166"/>
        <source>CSV数据无效，无法设置参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="174"/>
        <source>开始生成命令...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="178"/>
        <source>正在发送命令（共 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="178"/>
        <source> 条）...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="181"/>
        <source>没有有效的参数需要设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="189"/>
        <source>参数配置完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="193"/>
        <source>正在设置位置环微分参数（</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="193"/>
        <source> 个）...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="225"/>
        <source>  [错误] 未读到位置偏移，未修改: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="243"/>
        <source>  [错误] 设置位置环微分失败: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="243"/>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="251"/>
        <source> (错误码: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="246"/>
        <source>  [成功] 设置位置环微分: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="251"/>
        <source>  [错误] 还原位置偏移失败: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="260"/>
        <source>参数配置完成（位置环微分: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="260"/>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="262"/>
        <source> 个）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="262"/>
        <source>参数配置完成（位置环微分: 成功 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="262"/>
        <source> 个，失败 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="402"/>
        <source>一键设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="412"/>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="42"/>
        <source>关节名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="42"/>
        <source>位置环比例</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="43"/>
        <source>位置环微分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="43"/>
        <source>速度环比例</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="43"/>
        <source>速度环积分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="44"/>
        <source>电流环比例</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="44"/>
        <source>电流环积分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="44"/>
        <source>最大电压</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="45"/>
        <source>最小电压</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="45"/>
        <source>最大加速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="45"/>
        <source>最小加速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="46"/>
        <source>轮廓加速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="46"/>
        <source>轮廓加加速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="46"/>
        <source>最大速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="47"/>
        <source>最小速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="47"/>
        <source>最大位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="47"/>
        <source>最小位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="48"/>
        <source>最大电流</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="48"/>
        <source>最小电流</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="48"/>
        <source>最大电流绝对值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="49"/>
        <source>电机型号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="49"/>
        <source>8字节指令控制模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="50"/>
        <source>软件版本号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="50"/>
        <source>电池电压</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="50"/>
        <source>电机极对数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="51"/>
        <source>采样电阻</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="51"/>
        <source>最大角度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="51"/>
        <source>最小角度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="52"/>
        <source>最大弧度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogAutoSetPara.qml" line="52"/>
        <source>最小弧度</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogBasic</name>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogBasic.qml" line="31"/>
        <source>DialogBasic</source>
        <translation>对话框</translation>
    </message>
</context>
<context>
    <name>DialogBasicPromt</name>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogBasicPromt.qml" line="38"/>
        <source>确认</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogBasicPromt.qml" line="47"/>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogBaudRateDetection</name>
    <message>
        <location filename="../qml/dialogs/DialogBaudRateDetection.qml" line="19"/>
        <source>波特率侦测</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogBaudRateDetection.qml" line="48"/>
        <source>USB-CAN设备不存在或USB掉线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogBaudRateDetection.qml" line="68"/>
        <source>侦测异常，已停止侦测，请检查USB设备!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogBaudRateDetection.qml" line="79"/>
        <source>通道1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogBaudRateDetection.qml" line="80"/>
        <source>通道2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogBaudRateDetection.qml" line="111"/>
        <source>通讯方式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogBaudRateDetection.qml" line="116"/>
        <source>通道选择</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogBaudRateDetection.qml" line="124"/>
        <source>超时时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogBaudRateDetection.qml" line="136"/>
        <source>结束侦测</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogBaudRateDetection.qml" line="136"/>
        <source>开始侦测</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogBaudRateDetection.qml" line="152"/>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogBaudRateDetection.qml" line="152"/>
        <source>型号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogBaudRateDetection.qml" line="152"/>
        <source>波特率</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogClear</name>
    <message>
        <location filename="../qml/dialogs/arm/DialogClear.qml" line="10"/>
        <source>确定全部删除 位置的所有队列 吗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogClear.qml" line="48"/>
        <source>
删除后无法找回！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogClear.qml" line="66"/>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogClear.qml" line="73"/>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogDemo</name>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="52"/>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="342"/>
        <source>角度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="52"/>
        <source>关节1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="52"/>
        <source>关节2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="52"/>
        <source>关节3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="52"/>
        <source>关节4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="53"/>
        <source>关节5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="53"/>
        <source>关节6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="53"/>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="55"/>
        <source>速度(°/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="53"/>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="55"/>
        <source>延迟(ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="54"/>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="203"/>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="349"/>
        <source>位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="54"/>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="54"/>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="54"/>
        <source>Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="54"/>
        <source>RX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="54"/>
        <source>RY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="55"/>
        <source>RZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="111"/>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="122"/>
        <source>查看队列</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="152"/>
        <source>确定全部删除 关节的所有队列 吗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="152"/>
        <source>确定全部删除 位置的所有队列 吗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="210"/>
        <source>关节</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="226"/>
        <source>删除所在行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="236"/>
        <source>全部删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="270"/>
        <source>夹爪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="286"/>
        <source>当前角度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="309"/>
        <source>当前位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="428"/>
        <source>速度 %1 到 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="434"/>
        <source>延迟 0 到 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="654"/>
        <source>播放次数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="679"/>
        <source>播放次数 0 到 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogDemo.qml" line="710"/>
        <source>开始播放</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogFirmwareDownload</name>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="12"/>
        <source>固件升级</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="54"/>
        <source>文件不存在、无法读取或为空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="55"/>
        <source>密码无效（须为英文字母、数字或下划线）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="56"/>
        <source>文件不是加密的固件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="57"/>
        <source>密码错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="58"/>
        <source>解密后内容为空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="59"/>
        <source>错误码 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="71"/>
        <source>升级失败，Bin文件:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="71"/>
        <source>不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="75"/>
        <source>升级失败，密码不能为空。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="93"/>
        <source>超过10秒未收到升级事件，传输仍在进行，等待其结束...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="96"/>
        <source>升级失败!!!，超时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="119"/>
        <source>升级准备成功，请尽快升级</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="120"/>
        <source>升级准备成功。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="123"/>
        <source>升级准备超时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="128"/>
        <source>握手成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="130"/>
        <source>握手失败，状态码: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="133"/>
        <source>握手超时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="136"/>
        <source>开始发送块：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="142"/>
        <source>收到块确认：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="142"/>
        <source>大包确认成功：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="145"/>
        <source>块确认失败：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="148"/>
        <source>块确认超时：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="151"/>
        <source>收到MD5请求</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="154"/>
        <source>升级失败！！！等待MD5请求超时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="159"/>
        <source>发送MD5信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="162"/>
        <source>升级失败！！！等待结束超时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="169"/>
        <source>升级成功!!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="172"/>
        <source>升级失败!!!!写入失败！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="172"/>
        <source> (状态码: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="182"/>
        <source>升级失败!!!!, Nack达到最大次数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="187"/>
        <source>升级失败，固件文件无法解密：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="222"/>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="352"/>
        <source>确认执行升级准备？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="230"/>
        <source>恢复需要进入bootloader，请先断电后点击“确认”，并在10秒内上电。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="230"/>
        <source>是否继续？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="254"/>
        <source>BIN文件目录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="269"/>
        <source>BIN文件名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="284"/>
        <source>密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="311"/>
        <source>日志</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="332"/>
        <source>清除日志</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="350"/>
        <source>升级准备</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="359"/>
        <source>升级</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareDownload.qml" line="367"/>
        <source>恢复</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升级准备未进行</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogFirmwareEncrypt</name>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareEncrypt.qml" line="60"/>
        <source>加密失败，有文件无法写入加密文件目录（磁盘已满或没有写入权限），原有文件未改动。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareEncrypt.qml" line="12"/>
        <source>BIN文件加密</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareEncrypt.qml" line="34"/>
        <source>加密失败，文件目录不存在:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareEncrypt.qml" line="34"/>
        <source>不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareEncrypt.qml" line="38"/>
        <source>加密失败，密码不能为空。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareEncrypt.qml" line="48"/>
        <source>... 共 %1 个文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareEncrypt.qml" line="49"/>
        <source>加密前将删除或覆盖加密文件目录中的以下文件：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareEncrypt.qml" line="49"/>
        <source>是否继续？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareEncrypt.qml" line="56"/>
        <source>加密失败，加密文件目录不能是BIN文件目录。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareEncrypt.qml" line="58"/>
        <source>加密失败，密码的前16个字符须为英文字母、数字或下划线。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareEncrypt.qml" line="62"/>
        <source>加密失败，错误码: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareEncrypt.qml" line="69"/>
        <source>文件加密成功，加密了:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareEncrypt.qml" line="69"/>
        <source>个文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareEncrypt.qml" line="94"/>
        <source>BIN文件目录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareEncrypt.qml" line="103"/>
        <source>加密文件目录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareEncrypt.qml" line="122"/>
        <source>密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFirmwareEncrypt.qml" line="149"/>
        <source>加密文件</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogFrictionTest</name>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFrictionTest.qml" line="15"/>
        <source>静摩擦力测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFrictionTest.qml" line="68"/>
        <source>全局参数必须为正数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFrictionTest.qml" line="184"/>
        <source>电机列表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFrictionTest.qml" line="284"/>
        <source>全局参数设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFrictionTest.qml" line="313"/>
        <source>移动阈值(rad):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFrictionTest.qml" line="315"/>
        <source>扭矩步长(Nm):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogFrictionTest.qml" line="317"/>
        <source>下发周期(ms):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogHandDebug</name>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="45"/>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="62"/>
        <source>Debug</source>
        <translation>调试</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="81"/>
        <source>little</source>
        <translation>小指</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="82"/>
        <source> Ring </source>
        <translation> 无名指 </translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="83"/>
        <source>Middle</source>
        <translation>中指</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="84"/>
        <source>Index</source>
        <translation>食指</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="85"/>
        <source>Thumbup</source>
        <translation>拇指上段</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="86"/>
        <source>Thumbdown</source>
        <translation>拇指下段</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="99"/>
        <source>Editable: </source>
        <translation>可编辑：</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="112"/>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="113"/>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="156"/>
        <source>Click to power off</source>
        <translation>点击下电</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="156"/>
        <source>Click to power on</source>
        <translation>点击上电</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="190"/>
        <source>MaxOutputTorque</source>
        <translation>最大输出扭矩</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="191"/>
        <source>MinStartingForce</source>
        <translation>最小启动力</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="192"/>
        <source>MaxTemp</source>
        <translation>最高温度</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="193"/>
        <source>MaxVoltage</source>
        <translation>最高电压</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="194"/>
        <source>MinVoltage</source>
        <translation>最低电压</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="209"/>
        <source>Minpos</source>
        <translation>最小位置</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="210"/>
        <source>Maxpos</source>
        <translation>最大位置</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="211"/>
        <source>Correctpos</source>
        <translation>校正位置</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="225"/>
        <source>ProtectTorque</source>
        <translation>保护扭矩</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="226"/>
        <source>ProtectTime</source>
        <translation>保护时间</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="227"/>
        <source>OverTorque</source>
        <translation>过扭矩</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="245"/>
        <source>ProtectCircuit</source>
        <translation>保护电流</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="246"/>
        <source>OverCurrentTime</source>
        <translation>过流时间</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandDebug.qml" line="257"/>
        <source>Uninstall Condition</source>
        <translation>卸载条件</translation>
    </message>
</context>
<context>
    <name>DialogHandSetting</name>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandSetting.qml" line="29"/>
        <source>A hand on CAN takes no six-finger acceleration, speed or torque settings</source>
        <translation>CAN 连接的机械手不支持六指加速度、速度和扭矩设置</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandSetting.qml" line="82"/>
        <source>Finger mode</source>
        <translation>手指模式</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandSetting.qml" line="94"/>
        <source>Finger</source>
        <translation>手指</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandSetting.qml" line="95"/>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandSetting.qml" line="96"/>
        <source>Acceleration</source>
        <translation>加速度</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandSetting.qml" line="97"/>
        <location filename="../qml/dialogs/hand/DialogHandSetting.qml" line="117"/>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandSetting.qml" line="98"/>
        <location filename="../qml/dialogs/hand/DialogHandSetting.qml" line="127"/>
        <source>Torque</source>
        <translation>扭矩</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogHandSetting.qml" line="122"/>
        <source>Accelerate</source>
        <translation>加速度</translation>
    </message>
</context>
<context>
    <name>DialogImport</name>
    <message>
        <location filename="../qml/dialogs/arm/DialogImport.qml" line="47"/>
        <source>导入轨迹</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogImport.qml" line="194"/>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogImportTestStandard</name>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogImportTestStandard.qml" line="26"/>
        <source>导入测试标准</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogImportTestStandard.qml" line="69"/>
        <source>请先输入型号串</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogImportTestStandard.qml" line="77"/>
        <source>型号格式无法识别，需包含 WJxx-yy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogImportTestStandard.qml" line="85"/>
        <source>型号中未识别到减速比（51/81/101/121）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogImportTestStandard.qml" line="96"/>
        <source>未匹配到可预览的配置文件，请检查型号输入。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogImportTestStandard.qml" line="140"/>
        <source>无法匹配配置文件：请检查型号输入并确保存在对应配置文件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogImportTestStandard.qml" line="173"/>
        <source>导入检测项配置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogImportTestStandard.qml" line="175"/>
        <source>XML files (*.xml)</source>
        <translation>XML 文件 (*.xml)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogImportTestStandard.qml" line="199"/>
        <source>协议类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogImportTestStandard.qml" line="211"/>
        <source>型号输入（示例：KPL-WJ50-60-PRO-2-101-2E-EC）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogImportTestStandard.qml" line="233"/>
        <source>系列号（参考：KPL-JN5060-2E-2EG120057）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogImportTestStandard.qml" line="245"/>
        <source>请输入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogImportTestStandard.qml" line="253"/>
        <source>预期配置文件（型号+减速比精确匹配）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogImportTestStandard.qml" line="266"/>
        <source>硬件版本号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogImportTestStandard.qml" line="267"/>
        <source>软件版本号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogImportTestStandard.qml" line="268"/>
        <source>额定转速(0.01 hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogImportTestStandard.qml" line="269"/>
        <source>启动电流标准(mA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogImportTestStandard.qml" line="272"/>
        <source>速度环误差阈值(%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogImportTestStandard.qml" line="274"/>
        <source>位置环误差阈值(cnt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogImportTestStandard.qml" line="276"/>
        <source>温度标准(高速, ℃)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogImportTestStandard.qml" line="277"/>
        <source>温度标准(位置, ℃)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogImportTestStandard.qml" line="304"/>
        <source>确认导入</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogInputActionName</name>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/sideToolBar/DialogInputActionName.qml" line="18"/>
        <source>保存新动作</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/sideToolBar/DialogInputActionName.qml" line="40"/>
        <source>新动作名称:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/sideToolBar/DialogInputActionName.qml" line="52"/>
        <source>输入新动作名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/sideToolBar/DialogInputActionName.qml" line="66"/>
        <source>确认</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/sideToolBar/DialogInputActionName.qml" line="74"/>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogJaw</name>
    <message>
        <location filename="../qml/dialogs/arm/DialogJaw.qml" line="18"/>
        <location filename="../qml/dialogs/arm/DialogJaw.qml" line="32"/>
        <source>夹爪设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogJaw.qml" line="57"/>
        <source>开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogJaw.qml" line="74"/>
        <source>合</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogJaw.qml" line="115"/>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogMessageProgressBar</name>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogMessageProgressBar.qml" line="58"/>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogMotorECATParameter</name>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="13"/>
        <source>ECAT参数设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="35"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="79"/>
        <source>位置环比例</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="36"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="80"/>
        <source>位置环微分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="37"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="81"/>
        <source>速度环比例</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="38"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="82"/>
        <source>速度环积分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="40"/>
        <source>电流环比例</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="41"/>
        <source>电流环积分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="44"/>
        <source>扭矩环比例</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="45"/>
        <source>扭矩环积分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="46"/>
        <source>扭矩环微分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="49"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="50"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="83"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="84"/>
        <source>温度保护</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="49"/>
        <source>板温度保护值(℃)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="50"/>
        <source>电机温度保护值(℃)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="53"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="54"/>
        <source>电压</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="53"/>
        <source>最大电压</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="54"/>
        <source>最小电压</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="56"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="57"/>
        <source>加速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="56"/>
        <source>最大正向加速度(0.01hz/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="57"/>
        <source>最大反向加速度(0.01hz/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="58"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="59"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="60"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="87"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="88"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="89"/>
        <source>电流</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="58"/>
        <source>最大正向电流(mA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="59"/>
        <source>最大负向电流(mA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="60"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="89"/>
        <source>最大电流绝对值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="61"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="92"/>
        <source>速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="61"/>
        <source>最大轮廓速度(0.01 Hz)</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="62"/>
        <source>位置偏移(cnt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="63"/>
        <source>最大正向位置(cnt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="64"/>
        <source>最大反向位置(cnt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="66"/>
        <source>输出端位置偏移</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="68"/>
        <source>输出端最大正向位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="69"/>
        <source>输出端最大反向位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="71"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="72"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="73"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="74"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="75"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="77"/>
        <source>基本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="71"/>
        <source>电机型号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="72"/>
        <source>硬件版本号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="73"/>
        <source>软件版本号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="74"/>
        <source>减速比</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="75"/>
        <source>编码器类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="77"/>
        <source>电池电压</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="83"/>
        <source>板温度保护值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="84"/>
        <source>电机温度保护值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="85"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="86"/>
        <source>轮廓速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="85"/>
        <source>轮廓加速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="86"/>
        <source>轮廓减速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="87"/>
        <source>最大正电流</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="88"/>
        <source>最小负电流</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="90"/>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="91"/>
        <source>扭矩</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="90"/>
        <source>最大扭矩</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="91"/>
        <source>扭矩斜率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="92"/>
        <source>最大速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="93"/>
        <source>位置偏移</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="94"/>
        <source>最大正向位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorECATParameter.qml" line="95"/>
        <source>最大反向位置</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogMotorErrorInfo</name>
    <message>
        <location filename="../qml/dialogs/DialogMotorErrorInfo.qml" line="30"/>
        <source>软件错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorErrorInfo.qml" line="30"/>
        <source>电压过高</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorErrorInfo.qml" line="30"/>
        <source>电压过低</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorErrorInfo.qml" line="30"/>
        <source>启动错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorErrorInfo.qml" line="31"/>
        <source>速度反馈错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorErrorInfo.qml" line="31"/>
        <source>电流过大</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorErrorInfo.qml" line="31"/>
        <source>编码器错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorErrorInfo.qml" line="31"/>
        <source>电机温度过高</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorErrorInfo.qml" line="32"/>
        <source>电路板温度过高</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorErrorInfo.qml" line="32"/>
        <source>驱动芯片错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorErrorInfo.qml" line="32"/>
        <source>EtherCAT通讯错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorErrorInfo.qml" line="32"/>
        <source>传感器错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorErrorInfo.qml" line="33"/>
        <source>温度错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorErrorInfo.qml" line="33"/>
        <source>通讯错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorErrorInfo.qml" line="33"/>
        <source>跟随误差过大错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorErrorInfo.qml" line="37"/>
        <source>错误信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorErrorInfo.qml" line="111"/>
        <source>错误状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorErrorInfo.qml" line="120"/>
        <source>清除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorErrorInfo.qml" line="130"/>
        <source>开始时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorErrorInfo.qml" line="138"/>
        <source>报错时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorErrorInfo.qml" line="167"/>
        <source>不再提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorErrorInfo.qml" line="174"/>
        <source>停止电机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorErrorInfo.qml" line="182"/>
        <source>关闭所有</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogMotorErrorInfo.qml" line="194"/>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogParaSet</name>
    <message>
        <location filename="../qml/dialogs/wifi/DialogParaSet.qml" line="23"/>
        <source>名称不能为空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/DialogParaSet.qml" line="25"/>
        <source>目标主机地址须为IPv4地址，如 192.168.1.10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/DialogParaSet.qml" line="27"/>
        <source>本地主机地址须为IPv4地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/DialogParaSet.qml" line="29"/>
        <source>本地主机端口须为1到65535之间的整数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/DialogParaSet.qml" line="31"/>
        <source>目标主机端口须为1到65535之间的整数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/DialogParaSet.qml" line="53"/>
        <source>客户端设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/DialogParaSet.qml" line="95"/>
        <source>名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/DialogParaSet.qml" line="103"/>
        <source>本地主机地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/DialogParaSet.qml" line="110"/>
        <source>目标主机地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/DialogParaSet.qml" line="118"/>
        <source>本地主机端口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/DialogParaSet.qml" line="126"/>
        <source>目标主机端口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/DialogParaSet.qml" line="146"/>
        <source>设置</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogPiecewisePID</name>
    <message>
        <location filename="../qml/dialogs/DialogPiecewisePID.qml" line="18"/>
        <source>分段式PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogPiecewisePID.qml" line="62"/>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogPiecewisePID.qml" line="72"/>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogPromptNotFoundMotor</name>
    <message>
        <location filename="../qml/dialogs/DialogPromptNotFoundMotor.qml" line="13"/>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogPromptNotFoundMotor.qml" line="30"/>
        <source>未搜索到电机，请检查设备连接、通讯方式、通道和波特率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogPromptNotFoundMotor.qml" line="39"/>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogSearchHand</name>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="44"/>
        <source>无法创建机械手控制器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="45"/>
        <source>启动失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="46"/>
        <source>读取设备信息失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="47"/>
        <source>初始化失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="48"/>
        <source>USB-CAN设备不存在或USB掉线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="49"/>
        <source>设备被占用，请检查是否已连接其它主站或者是否已连接USB-CAN设备</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="57"/>
        <source>1.5 stop bits cannot be set on this system; choose 1 or 2</source>
        <translation>本系统无法设置 1.5 个停止位，请选择 1 或 2</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="117"/>
        <source>The remote target of these ports is no longer chosen; search again</source>
        <translation>这些串口所属的远程目标已不再选中，请重新搜索</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="127"/>
        <source>The port %1 is not present on this computer; search again</source>
        <translation>本机上不存在串口 %1，请重新搜索</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="98"/>
        <source>No port is chosen; search again</source>
        <translation>未选择串口，请重新搜索</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="99"/>
        <source>The port name %1 is longer than 99 bytes and cannot be opened</source>
        <translation>串口名 %1 超过 99 字节，无法打开</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="100"/>
        <source>The port name %1 holds characters outside Latin-1 and cannot be opened</source>
        <translation>串口名 %1 含有 Latin-1 以外的字符，无法打开</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="159"/>
        <source>Opening the hand failed (code %1)</source>
        <translation>打开机械手失败（错误码 %1）</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="186"/>
        <source>HandSearch</source>
        <translation>机械手搜索</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="203"/>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="332"/>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="443"/>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="230"/>
        <source>RS485</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="231"/>
        <source> CAN </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="253"/>
        <source>Port</source>
        <translation>串口</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="260"/>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="392"/>
        <source>Baudrate</source>
        <translation>波特率</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="274"/>
        <source>Databit</source>
        <translation>数据位</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="287"/>
        <source>Stopbit</source>
        <translation>停止位</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="298"/>
        <source>Checkbit</source>
        <translation>校验位</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="300"/>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="307"/>
        <source>RemoteConnection</source>
        <translation>远程连接</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="338"/>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="449"/>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="346"/>
        <source>设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="372"/>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="382"/>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="403"/>
        <source>id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="409"/>
        <source>Start ID</source>
        <translation>起始 ID</translation>
    </message>
    <message>
        <location filename="../qml/dialogs/hand/DialogSearchHand.qml" line="421"/>
        <source>End ID</source>
        <translation>结束 ID</translation>
    </message>
</context>
<context>
    <name>DialogSearchMotor</name>
    <message>
        <location filename="../qml/dialogs/DialogSearchMotor.qml" line="17"/>
        <source>搜索电机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogSearchMotor.qml" line="29"/>
        <source>ID在0~127之间，且开始ID不允许大于结束ID!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogSearchMotor.qml" line="59"/>
        <source>通道1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogSearchMotor.qml" line="60"/>
        <source>通道2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogSearchMotor.qml" line="84"/>
        <source>设备号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogSearchMotor.qml" line="89"/>
        <source>通讯方式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogSearchMotor.qml" line="94"/>
        <source>通道选择</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogSearchMotor.qml" line="99"/>
        <source>波特率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogSearchMotor.qml" line="104"/>
        <source>超时时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogSearchMotor.qml" line="109"/>
        <source>搜索ID范围</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogSearchMotor.qml" line="115"/>
        <source>开始</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogSearchMotor.qml" line="121"/>
        <source>结束</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogSearchMotor.qml" line="129"/>
        <source>搜索中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogSearchMotor.qml" line="129"/>
        <source>搜索</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogSearchMotor.qml" line="139"/>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogSetCommu</name>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogSetCommu.qml" line="85"/>
        <source>%1须为整数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogSetCommu.qml" line="131"/>
        <source>设置通信参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogSetCommu.qml" line="206"/>
        <source>设备号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogSetCommu.qml" line="207"/>
        <source>CAN设备号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogSetCommu.qml" line="214"/>
        <source>通讯方式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogSetCommu.qml" line="222"/>
        <source>通道选择</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogSetCommu.qml" line="223"/>
        <source>CAN通道号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogSetCommu.qml" line="230"/>
        <source>波特率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogSetCommu.qml" line="238"/>
        <source>CAN ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogSetCommu.qml" line="246"/>
        <source>自动匹配CAN ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogSetCommu.qml" line="257"/>
        <source>开启</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogSetCommu.qml" line="258"/>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogSetCommu.qml" line="265"/>
        <location filename="../qml/UserDef/Dialog/DialogSetCommu.qml" line="329"/>
        <source>远端连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogSetCommu.qml" line="279"/>
        <location filename="../qml/UserDef/Dialog/DialogSetCommu.qml" line="343"/>
        <source>设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogSetCommu.qml" line="297"/>
        <source>主站设备号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogSetCommu.qml" line="305"/>
        <source>主站设备类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogSetCommu.qml" line="313"/>
        <source>周期时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogSetCommu.qml" line="321"/>
        <source>从站地址</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogSetting</name>
    <message>
        <location filename="../qml/dialogs/DialogSetting.qml" line="17"/>
        <source>设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogSetting.qml" line="41"/>
        <location filename="../qml/dialogs/DialogSetting.qml" line="87"/>
        <source>深色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogSetting.qml" line="42"/>
        <location filename="../qml/dialogs/DialogSetting.qml" line="88"/>
        <source>浅色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogSetting.qml" line="56"/>
        <source>语言</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogSetting.qml" line="73"/>
        <source>主题</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogStLinkProgram</name>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogStLinkProgram.qml" line="13"/>
        <source>ST-Link烧录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogStLinkProgram.qml" line="46"/>
        <source>烧录失败，执行文件:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogStLinkProgram.qml" line="46"/>
        <location filename="../qml/UserDef/Dialog/DialogStLinkProgram.qml" line="51"/>
        <source>不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogStLinkProgram.qml" line="49"/>
        <location filename="../qml/UserDef/Dialog/DialogStLinkProgram.qml" line="51"/>
        <location filename="../qml/UserDef/Dialog/DialogStLinkProgram.qml" line="53"/>
        <source>烧录失败，Bin文件:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogStLinkProgram.qml" line="49"/>
        <location filename="../qml/UserDef/Dialog/DialogStLinkProgram.qml" line="53"/>
        <source>不是可烧录的文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogStLinkProgram.qml" line="63"/>
        <source>将执行以下命令（会整片擦除并设置读保护），是否继续？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogStLinkProgram.qml" line="74"/>
        <source>烧录中，请稍后~</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogStLinkProgram.qml" line="86"/>
        <source>烧录超时，烧录程序仍在运行，请等待其结束</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogStLinkProgram.qml" line="88"/>
        <source>烧录失败，烧录超时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogStLinkProgram.qml" line="101"/>
        <source>烧录成功，请重启。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogStLinkProgram.qml" line="105"/>
        <source>烧录失败，执行失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogStLinkProgram.qml" line="112"/>
        <source>无输出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogStLinkProgram.qml" line="113"/>
        <source>烧录失败：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogStLinkProgram.qml" line="113"/>
        <source>烧录程序退出码: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogStLinkProgram.qml" line="150"/>
        <location filename="../qml/UserDef/Dialog/DialogStLinkProgram.qml" line="175"/>
        <source>ST-Link执行文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogStLinkProgram.qml" line="184"/>
        <source>BIN文件目录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogStLinkProgram.qml" line="200"/>
        <source>BIN文件名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogStLinkProgram.qml" line="217"/>
        <source>日志</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogStLinkProgram.qml" line="247"/>
        <source>烧录</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogStep</name>
    <message>
        <location filename="../qml/dialogs/DialogStep.qml" line="45"/>
        <source>步进(RAD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogStep.qml" line="58"/>
        <source>0.3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogStep.qml" line="59"/>
        <source>0.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogStep.qml" line="60"/>
        <source>0.15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogStep.qml" line="66"/>
        <source>0.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogStep.qml" line="67"/>
        <source>1.05</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogStep.qml" line="68"/>
        <source>6.05</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogStepRpy</name>
    <message>
        <location filename="../qml/dialogs/arm/DialogStepRpy.qml" line="15"/>
        <source>步长</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogStepRpy.qml" line="33"/>
        <source>X-Y-Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogStepRpy.qml" line="43"/>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogStepRpy.qml" line="153"/>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogStopCollectPrompt</name>
    <message>
        <location filename="../qml/dialogs/DialogStopCollectPrompt.qml" line="18"/>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogStopCollectPrompt.qml" line="28"/>
        <source>关闭后数据采集将会停止并且清空，请确定是否关闭!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogStopCollectPrompt.qml" line="36"/>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/DialogStopCollectPrompt.qml" line="50"/>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogUdp</name>
    <message>
        <location filename="../qml/dialogs/wifi/DialogUdp.qml" line="31"/>
        <source>请选择本地主机地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/DialogUdp.qml" line="35"/>
        <source>端口须为1到65535之间的整数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/DialogUdp.qml" line="42"/>
        <source>服务端启动失败：无法绑定 %1:%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/DialogUdp.qml" line="50"/>
        <source>服务端设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/DialogUdp.qml" line="78"/>
        <source>本地主机地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/DialogUdp.qml" line="96"/>
        <source>0.0.0.0 表示本机的所有网络接口：任何网络上的客户端都可以请求连接。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/DialogUdp.qml" line="87"/>
        <source>本地主机端口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/DialogUdp.qml" line="118"/>
        <source>已连接的客户端</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/DialogUdp.qml" line="125"/>
        <source>无</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/DialogUdp.qml" line="158"/>
        <source>断开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/DialogUdp.qml" line="167"/>
        <source>允许的客户端地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/DialogUdp.qml" line="175"/>
        <source>无：每个请求连接的地址都会先询问您</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/DialogUdp.qml" line="197"/>
        <source>移除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/DialogUdp.qml" line="106"/>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/wifi/DialogUdp.qml" line="106"/>
        <source>启动</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogUrl</name>
    <message>
        <location filename="../qml/dialogs/robot/DialogUrl.qml" line="27"/>
        <source>URL设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/robot/DialogUrl.qml" line="78"/>
        <source>URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/robot/DialogUrl.qml" line="99"/>
        <source>端口号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/robot/DialogUrl.qml" line="155"/>
        <source>搜索</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/robot/DialogUrl.qml" line="164"/>
        <source>断开连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/robot/DialogUrl.qml" line="164"/>
        <source>连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/robot/DialogUrl.qml" line="169"/>
        <source>地址无效：%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogWarning</name>
    <message>
        <location filename="../qml/dialogs/robot/DialogWarning.qml" line="10"/>
        <source>连接中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/robot/DialogWarning.qml" line="96"/>
        <source>秒后消失</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogWarningRec</name>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogWarningRec.qml" line="46"/>
        <source>请小心操作！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogWarningRec.qml" line="68"/>
        <source>确认</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/DialogWarningRec.qml" line="80"/>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogWifi</name>
    <message>
        <location filename="../qml/dialogs/arm/DialogWifi.qml" line="20"/>
        <location filename="../qml/dialogs/arm/DialogWifi.qml" line="64"/>
        <source>一公斤</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogWifi.qml" line="21"/>
        <location filename="../qml/dialogs/arm/DialogWifi.qml" line="65"/>
        <source>两公斤</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogWifi.qml" line="22"/>
        <location filename="../qml/dialogs/arm/DialogWifi.qml" line="66"/>
        <source>三公斤</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogWifi.qml" line="46"/>
        <location filename="../qml/dialogs/arm/DialogWifi.qml" line="55"/>
        <source>设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogWifi.qml" line="76"/>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogWifi.qml" line="88"/>
        <source>192.168.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogWifi.qml" line="93"/>
        <source>端口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogWifi.qml" line="105"/>
        <source>9999</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogWifi.qml" line="110"/>
        <source>机械臂负载</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/dialogs/arm/DialogWifi.qml" line="148"/>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/EditorWindow.qml" line="26"/>
        <source>动作编辑器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/EditorWindow.qml" line="292"/>
        <source>清空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/EditorWindow.qml" line="293"/>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/EditorWindow.qml" line="294"/>
        <source>加载</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FirmwareImageChoices</name>
    <message>
        <location filename="../qml/UserDef/Dialog/FirmwareImageChoices.qml" line="70"/>
        <source>单编码器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/FirmwareImageChoices.qml" line="71"/>
        <source>双编码器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/FirmwareImageChoices.qml" line="72"/>
        <source>青禾</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/FirmwareImageChoices.qml" line="73"/>
        <source>澄舟</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/FirmwareImageChoices.qml" line="74"/>
        <source>无</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/FirmwareImageChoices.qml" line="75"/>
        <source>有</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/FirmwareImageChoices.qml" line="85"/>
        <source>驱动器类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/FirmwareImageChoices.qml" line="96"/>
        <source>电机型号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/FirmwareImageChoices.qml" line="107"/>
        <source>编码器数量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/FirmwareImageChoices.qml" line="117"/>
        <source>编码器类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/FirmwareImageChoices.qml" line="127"/>
        <source>刹车类型</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FunBtn</name>
    <message>
        <location filename="../qml/components/FunBtn.qml" line="23"/>
        <source>功能模块</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GlobalConfig</name>
    <message>
        <location filename="../qml/components/GlobalConfig.qml" line="239"/>
        <source>深色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/components/GlobalConfig.qml" line="437"/>
        <source>浅色</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GlobalFunction</name>
    <message>
        <location filename="../qml/js/GlobalFunction.js" line="27"/>
        <source>无分组</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GroupCheckbox</name>
    <message>
        <location filename="../qml/components/GroupCheckbox.qml" line="40"/>
        <source>Track 1</source>
        <translation>轨迹 1</translation>
    </message>
    <message>
        <location filename="../qml/components/GroupCheckbox.qml" line="58"/>
        <source>播放</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/components/GroupCheckbox.qml" line="67"/>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/components/GroupCheckbox.qml" line="76"/>
        <source>拖动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/components/GroupCheckbox.qml" line="76"/>
        <source>结束</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/components/GroupCheckbox.qml" line="87"/>
        <source>删除</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HandButton</name>
    <message>
        <location filename="../qml/components/basic/hand/HandButton.qml" line="50"/>
        <source>Button</source>
        <translation>按钮</translation>
    </message>
</context>
<context>
    <name>HandButtonGrey</name>
    <message>
        <location filename="../qml/components/basic/hand/HandButtonGrey.qml" line="6"/>
        <source>Open</source>
        <translation>打开</translation>
    </message>
</context>
<context>
    <name>HandControlPage</name>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="50"/>
        <source>The hand stopped answering; it is closed</source>
        <translation>机械手已停止应答，连接已关闭</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="51"/>
        <source>The hand does not answer; check the connection and its settings</source>
        <translation>机械手无应答，请检查连接及其设置</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="203"/>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="216"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="227"/>
        <source>Debug</source>
        <translation>调试</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="253"/>
        <source>StretchMove</source>
        <translation>张开</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="254"/>
        <source>GripMove</source>
        <translation>握拳</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="255"/>
        <source>ForeMove</source>
        <translation>食指</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="256"/>
        <source>MiddleMove</source>
        <translation>中指</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="257"/>
        <source>RingMove</source>
        <translation>无名指</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="258"/>
        <source>LittleMove</source>
        <translation>小指</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="259"/>
        <source>OKMove</source>
        <translation>OK 手势</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="328"/>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="329"/>
        <source>Draw</source>
        <translation>绘图</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="378"/>
        <source>Thumb up</source>
        <translation>拇指上段</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="379"/>
        <source>Thumb down</source>
        <translation>拇指下段</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="380"/>
        <source>Index finger</source>
        <translation>食指</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="381"/>
        <source>Middle finger</source>
        <translation>中指</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="382"/>
        <source>Ring finger</source>
        <translation>无名指</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="383"/>
        <source>Little finger</source>
        <translation>小指</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="400"/>
        <source>Stop querying</source>
        <translation>停止查询</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="400"/>
        <source>Start querying</source>
        <translation>开始查询</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="448"/>
        <source>ThumbUp</source>
        <translation>拇指上段</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="449"/>
        <source>ThumbDown</source>
        <translation>拇指下段</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="450"/>
        <source>IndexFinger</source>
        <translation>食指</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="451"/>
        <source>MiddleFinger</source>
        <translation>中指</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="452"/>
        <source>RingFinger</source>
        <translation>无名指</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="453"/>
        <source>LittleFinger</source>
        <translation>小指</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="479"/>
        <source>Stop drawing</source>
        <translation>停止绘图</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="479"/>
        <source>Start drawing</source>
        <translation>开始绘图</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="500"/>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <location filename="../qml/contents/HandControlPage.qml" line="512"/>
        <source>grid</source>
        <translation>网格</translation>
    </message>
</context>
<context>
    <name>HandDebugFrame</name>
    <message>
        <location filename="../qml/components/hand/HandDebugFrame.qml" line="68"/>
        <source>Send</source>
        <translation>发送</translation>
    </message>
</context>
<context>
    <name>HandDebugImageRec</name>
    <message>
        <location filename="../qml/components/hand/HandDebugImageRec.qml" line="11"/>
        <source>text</source>
        <translation>文本</translation>
    </message>
    <message>
        <location filename="../qml/components/hand/HandDebugImageRec.qml" line="12"/>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HandDebugRec</name>
    <message>
        <location filename="../qml/components/hand/HandDebugRec.qml" line="40"/>
        <source>text</source>
        <translation>文本</translation>
    </message>
</context>
<context>
    <name>HandFingerCommandPanel</name>
    <message>
        <location filename="../qml/components/hand/HandFingerCommandPanel.qml" line="69"/>
        <source>Joint Operation</source>
        <translation>关节操作</translation>
    </message>
    <message>
        <location filename="../qml/components/hand/HandFingerCommandPanel.qml" line="93"/>
        <source> All</source>
        <translation> 全部</translation>
    </message>
    <message>
        <location filename="../qml/components/hand/HandFingerCommandPanel.qml" line="116"/>
        <source>Thumb up</source>
        <translation>拇指上段</translation>
    </message>
    <message>
        <location filename="../qml/components/hand/HandFingerCommandPanel.qml" line="124"/>
        <source>Thumb down</source>
        <translation>拇指下段</translation>
    </message>
    <message>
        <location filename="../qml/components/hand/HandFingerCommandPanel.qml" line="132"/>
        <source>Index finger</source>
        <translation>食指</translation>
    </message>
    <message>
        <location filename="../qml/components/hand/HandFingerCommandPanel.qml" line="140"/>
        <source>Middle finger</source>
        <translation>中指</translation>
    </message>
    <message>
        <location filename="../qml/components/hand/HandFingerCommandPanel.qml" line="148"/>
        <source>Ring finger</source>
        <translation>无名指</translation>
    </message>
    <message>
        <location filename="../qml/components/hand/HandFingerCommandPanel.qml" line="156"/>
        <source>Little finger</source>
        <translation>小指</translation>
    </message>
    <message>
        <location filename="../qml/components/hand/HandFingerCommandPanel.qml" line="189"/>
        <source>Continuous Send</source>
        <translation>连续发送</translation>
    </message>
    <message>
        <location filename="../qml/components/hand/HandFingerCommandPanel.qml" line="255"/>
        <source>Send</source>
        <translation>发送</translation>
    </message>
</context>
<context>
    <name>HandMainWindowData</name>
    <message>
        <location filename="../qml/components/hand/HandMainWindowData.qml" line="7"/>
        <source>大拇指上段</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/components/hand/HandMainWindowData.qml" line="37"/>
        <source>temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <location filename="../qml/components/hand/HandMainWindowData.qml" line="38"/>
        <source>position</source>
        <translation>位置</translation>
    </message>
    <message>
        <location filename="../qml/components/hand/HandMainWindowData.qml" line="39"/>
        <source>voltage</source>
        <translation>电压</translation>
    </message>
    <message>
        <location filename="../qml/components/hand/HandMainWindowData.qml" line="40"/>
        <source>load</source>
        <translation>负载</translation>
    </message>
</context>
<context>
    <name>HandMenu</name>
    <message>
        <location filename="../qml/UserDef/Menu/HandLinkWait.qml" line="29"/>
        <source>机械手在远程目标 %1 的串口 %2 上无应答</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/HandMenu.qml" line="96"/>
        <location filename="../qml/UserDef/Menu/HandMenu.qml" line="101"/>
        <location filename="../qml/UserDef/Menu/HandMenu.qml" line="107"/>
        <location filename="../qml/UserDef/Menu/HandMenu.qml" line="136"/>
        <source>设备连接失败！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/HandMenu.qml" line="96"/>
        <location filename="../qml/UserDef/Menu/HandMenu.qml" line="107"/>
        <source>(状态码 %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/HandMenu.qml" line="101"/>
        <source>串口 %1 不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/HandMenu.qml" line="136"/>
        <source>机械手在串口 %1 上无应答</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/HandMenu.qml" line="187"/>
        <source>设置通信参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/HandMenu.qml" line="194"/>
        <source>连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/HandMenu.qml" line="201"/>
        <source>断开</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HandSettingGrid</name>
    <message>
        <location filename="../qml/components/hand/HandSettingGrid.qml" line="52"/>
        <source>Thumb up</source>
        <translation>拇指上段</translation>
    </message>
    <message>
        <location filename="../qml/components/hand/HandSettingGrid.qml" line="53"/>
        <source>Thumb dowm</source>
        <translation>拇指下段</translation>
    </message>
    <message>
        <location filename="../qml/components/hand/HandSettingGrid.qml" line="54"/>
        <source>Index finger</source>
        <translation>食指</translation>
    </message>
    <message>
        <location filename="../qml/components/hand/HandSettingGrid.qml" line="55"/>
        <source>Middle finger</source>
        <translation>中指</translation>
    </message>
    <message>
        <location filename="../qml/components/hand/HandSettingGrid.qml" line="56"/>
        <source>Ring finger</source>
        <translation>无名指</translation>
    </message>
    <message>
        <location filename="../qml/components/hand/HandSettingGrid.qml" line="57"/>
        <source>Little finger</source>
        <translation>小指</translation>
    </message>
</context>
<context>
    <name>HandSliderSpinRec</name>
    <message>
        <location filename="../qml/components/basic/hand/HandSliderSpinRec.qml" line="8"/>
        <source>position</source>
        <translation>位置</translation>
    </message>
</context>
<context>
    <name>HandSwitch</name>
    <message>
        <location filename="../qml/components/basic/hand/HandSwitch.qml" line="52"/>
        <source>TEXT</source>
        <translation>文本</translation>
    </message>
</context>
<context>
    <name>HumanoidSocket</name>
    <message>
        <location filename="../operations/HumanoidSocket.cpp" line="61"/>
        <source>Messages can only be sent when the socket is open.</source>
        <translation>套接字打开后才能发送消息。</translation>
    </message>
    <message>
        <location filename="../operations/HumanoidSocket.cpp" line="103"/>
        <source>机器人发来的消息超过 %1 字节，连接已断开</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>I_Node</name>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/I_Node.qml" line="24"/>
        <source>节点</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IfNode</name>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/IfNode.qml" line="13"/>
        <source>条件判断</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/IfNode.qml" line="48"/>
        <source>选中3D模型: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/IfNode.qml" line="50"/>
        <source>未选中3D模型!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/IfNode.qml" line="51"/>
        <source>请输入或选择模型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/IfNode.qml" line="104"/>
        <source>关节:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/IfNode.qml" line="115"/>
        <source>双击此处选择</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImBtn</name>
    <message>
        <location filename="../qml/components/ImBtn.qml" line="30"/>
        <source>关节</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportDataHelper</name>
    <message>
        <location filename="../qualitytest/ImportDataHelper.cpp" line="38"/>
        <source>选择CSV文件</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JSNode</name>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/JSNode.qml" line="8"/>
        <source>JS Node</source>
        <translation>JS 节点</translation>
    </message>
</context>
<context>
    <name>JawBtn</name>
    <message>
        <location filename="../qml/components/JawBtn.qml" line="25"/>
        <source>开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/components/JawBtn.qml" line="25"/>
        <source>合</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JointLimitQuestion</name>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JointPageController</name>
    <message>
        <source>电机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接失败：没有空闲的控制器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接失败，错误码：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择机器！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电机运行中，请先停止电机再搜索</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JointParameterRows</name>
    <message>
        <source>波特率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAN ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>位置环比例</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>位置环微分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>速度环比例</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>速度环积分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电流环比例</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电流环积分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>扭矩环比例</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>扭矩环积分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>扭矩环微分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>温度保护</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>板温度保护值(℃)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电机温度保护值(℃)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电压</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大电压(V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最小电压(V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大正向加速度(0.01Hz/ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大反向加速度(0.01Hz/ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>轮廓加速度(cnt/s/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>轮廓加加速度(cnt/s/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电流</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大正电流(mA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最小负电流(mA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大电流绝对值(mA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大正向允许速度(0.01Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大反向允许速度(0.01Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>位置偏移(cnt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大正向位置(cnt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大反向位置(cnt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编码偏移</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输出端位置偏移(cnt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输出端最大正向位置(cnt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输出端最大反向位置(cnt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SN码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电机型号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>温度传感器类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>硬件版本号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>软件版本号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电池电压</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>减速比</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编码器工作模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8字节指令控制模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刹车类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电机极对数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>采样电阻</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>板温度保护值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电机温度保护值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>轮廓速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>轮廓加速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>轮廓减速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大正电流</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最小负电流</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大电流绝对值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>扭矩</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大扭矩</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>扭矩斜率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>位置偏移</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大正向位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大反向位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未知型号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PID</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JointTargetRoad</name>
    <message>
        <source>位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>轮廓速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电流</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>扭矩</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目标值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第二值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAN ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>减速比</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编码器数目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编码器工作模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8字节指令控制模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目标位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目标速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目标转矩</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>力矩KT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最小扭矩</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大扭矩</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最小电流</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大电流</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kp最大值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kd最大值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>角度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关节「%1」：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接已断开或模块未应答，%1未下发。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1未填写，指令未下发。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1「%2」不是数字，指令未下发。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 不是整数，指令未下发。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2%3 超出范围（%4 ~ %5%3），指令未下发。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>运行模式指令</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不支持运行模式 %1，指令未下发。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未读取到驱动器的「额定电流」，无法把电流 %1 mA 换算成目标转矩（额定转矩的千分比），指令未下发。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未读取到「最大正电流」，无法换算周期转矩模式的目标值 %1，指令未下发。

请先在参数设置中读取或设置最大正电流后重试。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电流 %1 mA 换算为 %2‰，超出驱动器目标转矩可接收的范围（-32768 ~ 32767‰），指令未下发。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电流 %1 mA 不足驱动器目标转矩的 1‰（基准 %2 mA），指令未下发。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>轮廓位置的执行方式 %1 无效，指令未下发。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参数 %1 不能写入。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参数写入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参数 %1 不是分段式PID参数。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分段式PID参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>增益</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>速度阈值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关节「%1」的减速比未知，无法把角度换算成位置，%2未下发。

请在“设置关节运动参数”中填写减速比后重试。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关节「%1」的角度 %2° 超出可下发的范围，%3未下发。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>力位混合参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最小值须小于最大值（扭矩 %1 ~ %2，电流 %3 ~ %4），力位混合参数未下发。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大扭矩 %1、最大电流 %2 不能为负（0 表示沿用关节保存的值），力位混合参数未下发。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kp 最大值 %1、Kd 最大值 %2、扭矩范围 %3 ~ %4 与模块保存的（Kp 最大值 %5、Kd 最大值 %6、扭矩范围 %7 ~ %8）不同：请先将其写入模块，力位混合参数未下发。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kp %1 或 Kd %2 超出最大值（Kp ≤ %3，Kd ≤ %4），力位混合参数未下发。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未读到模块保存的扭矩范围，模块按它解读力位混合指令：请先在参数设置中读取模块参数，测试未开始。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测试扭矩 %1 ~ %2 Nm 超出模块保存的扭矩范围（%3 ~ %4 Nm），模块按保存的范围解读力位混合指令：请将本页的最大扭矩改为不超过 %5 Nm，或先在参数设置中将模块的最小扭矩写为不大于 %1、最大扭矩写为不小于 %2，测试未开始。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目标转矩 %1 Nm 超出扭矩范围（%2 ~ %3 Nm），力位混合参数未下发。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>力位混合控制指令</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字段 %1 未知。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>运行模式 %1 没有字段 %2。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参数类型 %1 无效，指令未下发。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Jointbtn</name>
    <message>
        <location filename="../qml/components/Jointbtn.qml" line="44"/>
        <source>j1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/components/Jointbtn.qml" line="74"/>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/components/Jointbtn.qml" line="85"/>
        <source>0.00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/components/Jointbtn.qml" line="91"/>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LabIndicator</name>
    <message>
        <location filename="../qml/armNode/LabIndicator.qml" line="48"/>
        <source>y</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LabInputDir</name>
    <message>
        <location filename="../qml/components/udf/LabInputDir.qml" line="65"/>
        <source>浏览</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LabLab</name>
    <message>
        <location filename="../qml/components/basic/LabLab.qml" line="19"/>
        <source>Lab1</source>
        <translation>标签1</translation>
    </message>
    <message>
        <location filename="../qml/components/basic/LabLab.qml" line="25"/>
        <source>Lab2</source>
        <translation>标签2</translation>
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
    <name>LittleTitle</name>
    <message>
        <location filename="../qml/components/wifi/LittleTitle.qml" line="5"/>
        <source>本地主机端口</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MMLNode</name>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/MMLNode.qml" line="9"/>
        <source>MML Batch</source>
        <translation>MML 批处理</translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <location filename="../qml/MainWidget.qml" line="64"/>
        <source>自定义</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/MainWidget.qml" line="74"/>
        <source>关节</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/MainWidget.qml" line="84"/>
        <source>机械手</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MmlCommandView</name>
    <message>
        <location filename="../qml/UserDef/MmlCommandView.qml" line="191"/>
        <source>运行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/MmlCommandView.qml" line="193"/>
        <location filename="../qml/UserDef/MmlCommandView.qml" line="194"/>
        <source>停止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/MmlCommandView.qml" line="366"/>
        <source>重复次数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/MmlCommandView.qml" line="395"/>
        <source>强停</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../actions/MmlLineComposer.cpp" line="46"/>
        <source>对象名称为空，无法生成指令</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../actions/MmlLineComposer.cpp" line="48"/>
        <source>名称「%1」含有指令符号（分号、冒号、逗号、等号、空格或双引号），无法生成指令</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../actions/MmlLineComposer.cpp" line="62"/>
        <source>参数值「%1」含有指令符号或为空，无法生成指令</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../actions/MmlLineComposer.cpp" line="81"/>
        <source>%1 的值%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../actions/MmlLineComposer.cpp" line="82"/>
        <source>指令参数格式错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../actions/MmlLineComposer.cpp" line="87"/>
        <source>%1 的值 %2 超出范围 %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelView</name>
    <message>
        <location filename="../qml/UserDef/ModelView.qml" line="127"/>
        <source>正面视角</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/ModelView.qml" line="128"/>
        <source>背面视角</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/ModelView.qml" line="129"/>
        <source>左侧视角</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/ModelView.qml" line="130"/>
        <source>右侧视角</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/ModelView.qml" line="131"/>
        <source>俯视视角</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MotorAutoTest</name>
    <message>
        <source>测试进行中，不能%1，请先停止测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清空测试项</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重置测试结果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>切换协议</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清除标准</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改型号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入测试标准</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有发现电机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发送恢复出厂设置命令失败: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>即将开始测试，请调整好电机位置和电源连接，确保电机能够正常运转</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电机已移除，测试已停止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请下电10秒后上电，并点击确认继续测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测试标准目录不可写：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测试标准文件格式错误（%1）：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测试标准数值超出范围：%1 = %2（允许 %3 ~ %4）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测试标准数值超出范围：启动电流 %1（允许 0 ~ %2mA）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测试配置路径为空：请先在「导入测试标准」中确认规格型号与减速比，并保证存在对应的配置文件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测试配置文件不存在（需按型号与减速比精确匹配）：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测试标准协议未知：%1（允许 CAN、CANopen、EC）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MotorControlPage</name>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="49"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="50"/>
        <source>未知型号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="56"/>
        <source>启动失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="57"/>
        <source>读取设备信息失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="58"/>
        <source>初始化失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="59"/>
        <source>USB-CAN设备不存在或USB掉线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="60"/>
        <source>设备被占用，请检查是否已连接其它主站或者是否已连接USB-CAN设备</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="61"/>
        <source>搜索或波特率侦测正在进行，请稍后再试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="63"/>
        <source>搜索启动失败，错误码：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="85"/>
        <source>连接失败：没有空闲的控制器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="91"/>
        <source>电机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="91"/>
        <source>连接失败，错误码：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="129"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="238"/>
        <source>位置环比例</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="130"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="239"/>
        <source>位置环微分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="132"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="240"/>
        <source>速度环比例</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="133"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="241"/>
        <source>速度环积分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="137"/>
        <source>电流环比例</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="138"/>
        <source>电流环积分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="141"/>
        <source>扭矩环比例</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="142"/>
        <source>扭矩环积分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="143"/>
        <source>扭矩环微分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="147"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="149"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="243"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="245"/>
        <source>温度保护</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="147"/>
        <source>板温度保护值(℃)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="149"/>
        <source>电机温度保护值(℃)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="154"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="155"/>
        <source>电压</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="154"/>
        <source>最大电压(V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="155"/>
        <source>最小电压(V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="158"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="160"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="163"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="166"/>
        <source>加速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="158"/>
        <source>最大正向加速度(0.01Hz/ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="160"/>
        <source>最大反向加速度(0.01Hz/ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="163"/>
        <source>轮廓加速度(cnt/s/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="166"/>
        <source>轮廓加加速度(cnt/s/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="169"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="171"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="173"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="253"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="255"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="257"/>
        <source>电流</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="169"/>
        <source>最大正电流(mA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="171"/>
        <source>最小负电流(mA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="173"/>
        <source>最大电流绝对值(mA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="176"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="178"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="262"/>
        <source>速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="176"/>
        <source>最大正向允许速度(0.01Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="178"/>
        <source>最大反向允许速度(0.01Hz)</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="181"/>
        <source>位置偏移(cnt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="183"/>
        <source>最大正向位置(cnt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="185"/>
        <source>最大反向位置(cnt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="187"/>
        <source>编码偏移</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="189"/>
        <source>输出端位置偏移(cnt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="192"/>
        <source>输出端最大正向位置(cnt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="194"/>
        <source>输出端最大反向位置(cnt)</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="200"/>
        <source>温度传感器类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="202"/>
        <source>硬件版本号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="203"/>
        <source>软件版本号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="205"/>
        <source>电池电压</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="207"/>
        <source>减速比</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="209"/>
        <source>编码器工作模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="211"/>
        <source>8字节指令控制模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="214"/>
        <source>刹车类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="215"/>
        <source>电机极对数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="216"/>
        <source>采样电阻</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="225"/>
        <source>波特率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="227"/>
        <source>CAN ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="228"/>
        <source>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="243"/>
        <source>板温度保护值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="245"/>
        <source>电机温度保护值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="248"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="250"/>
        <source>轮廓速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="248"/>
        <source>轮廓加速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="250"/>
        <source>轮廓减速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="253"/>
        <source>最大正电流</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="255"/>
        <source>最小负电流</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="257"/>
        <source>最大电流绝对值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="260"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="261"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="561"/>
        <source>扭矩</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="260"/>
        <source>最大扭矩</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="261"/>
        <source>扭矩斜率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="262"/>
        <source>最大速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="264"/>
        <source>位置偏移</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="266"/>
        <source>最大正向位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="268"/>
        <source>最大反向位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="284"/>
        <source>请选择机器！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="396"/>
        <source>导出数据失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="484"/>
        <source>导出数据完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="488"/>
        <source>写入失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="490"/>
        <source>关节通信已断开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="510"/>
        <source>设备搜索</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="518"/>
        <source>波特率侦测</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="546"/>
        <source>状态显示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="549"/>
        <source>电流(mA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="551"/>
        <source>速度(0.01Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="553"/>
        <source>位置(cnt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="555"/>
        <source>驱动温度(℃)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="557"/>
        <source>母线电压(V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="559"/>
        <source>滤波电流(mA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="563"/>
        <source>输出端位置(cnt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="565"/>
        <source>电机温度(℃)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="574"/>
        <source>设备选择</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="584"/>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="584"/>
        <source>型号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="584"/>
        <source>协议</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="633"/>
        <source>启动时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="646"/>
        <source>丢帧</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="656"/>
        <source>记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="660"/>
        <source>清除数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="669"/>
        <source>导出数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="685"/>
        <source>滤波电流</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="693"/>
        <source>分段式PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="723"/>
        <source>参数设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="759"/>
        <source>基本模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="778"/>
        <source>电流模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="779"/>
        <source>速度模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="780"/>
        <source>位置模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="781"/>
        <source>输出端位置模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="782"/>
        <source>扭矩模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="783"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="849"/>
        <source>轮廓位置模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="784"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="850"/>
        <source>力位混合模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="799"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="864"/>
        <source>电流(mA):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="803"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="821"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="868"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="874"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="882"/>
        <source>速度(0.01Hz):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="807"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="822"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="875"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="883"/>
        <source>位置(cnt):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="811"/>
        <source>输出端位置(cnt):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="815"/>
        <source>扭矩:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="826"/>
        <location filename="../qml/contents/MotorControlPage.qml" line="887"/>
        <source>全部开关</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="847"/>
        <source>轮廓转矩模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="848"/>
        <source>轮廓速度模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="900"/>
        <source>停止电机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="900"/>
        <source>启动电机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/MotorControlPage.qml" line="950"/>
        <source>导出文件</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MotorMenu</name>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="83"/>
        <source>未知的连接类型 %1，未连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="83"/>
        <source>%1 经 EtherCAT 连接，没有 CAN ID 与波特率，未重新连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="112"/>
        <source>设备被占用，请检查是否已连接USB-CAN设备</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="112"/>
        <source>(状态码 %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="135"/>
        <source>ECAT设备初始化失败，请检查连接状态及设备类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="239"/>
        <source>当前角度超过最大角度值，是否更新最大角度值?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="240"/>
        <source>当前角度低于最小角度值，是否更新最小角度值?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="381"/>
        <source>设置通信参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="388"/>
        <source>连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="395"/>
        <source>断开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="403"/>
        <source>波形展示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="410"/>
        <source>电机参数设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="417"/>
        <source>工作模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="425"/>
        <source>设置关节运动参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="433"/>
        <source>调测</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="439"/>
        <source>设置零位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="446"/>
        <source>DEV3编码器标定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="456"/>
        <source>力位混合测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="464"/>
        <source>分段式PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="471"/>
        <source>版本一致性校验</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="479"/>
        <source>响应时间测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="486"/>
        <source>电角度对齐</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="494"/>
        <source>质量检测自动化</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="504"/>
        <source>固件升级</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="509"/>
        <source>固件STLink烧录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="516"/>
        <source>固件在线升级</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="523"/>
        <source>固件文件加密</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="148"/>
        <source>主站%1 从站%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="152"/>
        <source>%1 未设置通信参数：按默认的 %2 连接后无应答，请先在“设置通信参数”中设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Menu/MotorMenu.qml" line="153"/>
        <source>%1 无应答（%2）：请检查其通信参数、接线和供电</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MotorOper</name>
    <message>
        <source>关节「%1」：设置失败，%2 写入 %3 后读回 %4。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关节「%1」：设置失败，%2 写入 %3 后没有读回（模块未应答）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关节「%1」经远端代理连接，对端已无应答，指令未下发。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>控制指令</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关节运动参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大角度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最小角度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>角度偏移</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关节「%1」经 EtherCAT 连接：EtherCAT 主站不能写入驱动器的原点偏移，本软件无法设置它的零点，零点未设置。

请在驱动器上设置原点偏移并回零。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关节「%1」的位置偏移或当前位置尚未读到，零点未设置。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关节「%1」的新零点偏移 %2 超出 32 位范围，零点未设置。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>运动指令</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件不存在、无法读取或为空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码无效（须为英文字母、数字或下划线）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件不是加密的固件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>解密后内容为空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关节「%1」：固件文件「%2」不能使用（%3），升级准备未进行。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升级准备</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关节「%1」的「%2」尚未读到，无法在结束后恢复，未开始。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NodeLibraryItem</name>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/NodeLibraryItem.qml" line="7"/>
        <source>节点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/NodeLibraryItem.qml" line="8"/>
        <source>节点描述</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NodeMenu</name>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/NodeMenu.qml" line="16"/>
        <source>重命名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/NodeMenu.qml" line="31"/>
        <source>复制节点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/NodeMenu.qml" line="37"/>
        <source>删除节点</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OkBtn</name>
    <message>
        <location filename="../qml/components/wifi/OkBtn.qml" line="8"/>
        <source>确定</source>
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
    <name>PPbtn</name>
    <message>
        <location filename="../qml/components/basic/PPbtn.qml" line="44"/>
        <source>急停</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PTMode</name>
    <message>
        <location filename="../qml/UserDef/Pannel/PTMode.qml" line="9"/>
        <source>力位混合测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTMode.qml" line="42"/>
        <source>停止电机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTMode.qml" line="50"/>
        <source>停止发送</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTMode.qml" line="50"/>
        <source>发送</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PTModeCanOpen</name>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeCanOpen.qml" line="10"/>
        <source>CanOpen力位混合测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeCanOpen.qml" line="36"/>
        <source>减速比</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeCanOpen.qml" line="36"/>
        <source>力矩KT(0~50)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeCanOpen.qml" line="37"/>
        <source>Kp最大值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeCanOpen.qml" line="37"/>
        <source>Kd最大值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeCanOpen.qml" line="38"/>
        <source>最大扭矩 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeCanOpen.qml" line="38"/>
        <source>最小扭矩 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeCanOpen.qml" line="39"/>
        <source>最大电流 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeCanOpen.qml" line="39"/>
        <source>最小电流 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeCanOpen.qml" line="54"/>
        <source>PT模式未激活，驱动器未上电</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeCanOpen.qml" line="74"/>
        <source>配置SDO参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeCanOpen.qml" line="81"/>
        <source>激活PT模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeCanOpen.qml" line="88"/>
        <source>发送控制指令</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeCanOpen.qml" line="98"/>
        <source>停止电机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeCanOpen.qml" line="105"/>
        <source>停止发送</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeCanOpen.qml" line="105"/>
        <source>连续发送</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PTModeWindow</name>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="31"/>
        <source>未知类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="84"/>
        <source>「%1」为空，未发送</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="89"/>
        <source>「%1」不是数字，未发送</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="96"/>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="310"/>
        <source>Kp(0~500)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="97"/>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="311"/>
        <source>阻尼KD(0~50)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="98"/>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="312"/>
        <source>目标速度(-12~12rad/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="99"/>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="313"/>
        <source>目标转矩(-30~30Nm) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="108"/>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="388"/>
        <source>力矩KT(0~50)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="108"/>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="383"/>
        <source>减速比</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="108"/>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="408"/>
        <source>最小扭矩 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="109"/>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="403"/>
        <source>最大扭矩 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="109"/>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="418"/>
        <source>最小电流 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="109"/>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="413"/>
        <source>最大电流 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="110"/>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="393"/>
        <source>Kp最大值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="110"/>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="398"/>
        <source>Kd最大值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="238"/>
        <source>rad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="238"/>
        <source>角度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="240"/>
        <source>rad/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="240"/>
        <source>速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="242"/>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="242"/>
        <source>电流</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="247"/>
        <source>线圈温度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="249"/>
        <source>板温度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="322"/>
        <source>目标位置(-1~1rad)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PTModeWindow.qml" line="322"/>
        <source>目标位置(-3~3rad)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目标位置</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageChartView</name>
    <message>
        <location filename="../qml/UserDef/Dialog/PageChartView.qml" line="80"/>
        <source>导出成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageChartView.qml" line="82"/>
        <source>导出失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageChartView.qml" line="149"/>
        <source> 电机温度(℃):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageChartView.qml" line="149"/>
        <source> 驱动温度(℃):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageChartView.qml" line="150"/>
        <source> 母线电压(V):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageChartView.qml" line="165"/>
        <source>导出文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageChartView.qml" line="189"/>
        <source>开始采集</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageChartView.qml" line="197"/>
        <source>结束采集</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageChartView.qml" line="200"/>
        <source>电机:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageChartView.qml" line="213"/>
        <source>Axis</source>
        <translation>坐标轴</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageChartView.qml" line="214"/>
        <source>滤波电流</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageChartView.qml" line="218"/>
        <source>导出数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageChartView.qml" line="226"/>
        <source>清除数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出失败：%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageFrictionTest</name>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="161"/>
        <source>未读到当前的控制模式与力控增益，测试未开始</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="74"/>
        <source>等待开始测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="81"/>
        <source>第</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="86"/>
        <source> (型号未获取)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="129"/>
        <source>警告：型号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="129"/>
        <source>无参数表，使用默认KT 1.0和±10 Nm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="138"/>
        <source>测试组数必须至少为1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="140"/>
        <source>KT与减速比的乘积必须大于0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="142"/>
        <source>测试参数无效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="196"/>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="321"/>
        <source>开始</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="196"/>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="321"/>
        <source>组测试，获取初始位置中...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="206"/>
        <source>组测试中...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="211"/>
        <source>等待位置数据...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="220"/>
        <source>组未收到关节应答，该方向摩擦力无效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="242"/>
        <source>组 - 当前扭矩: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="242"/>
        <source> Nm, 位置变化: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="259"/>
        <source>组正向测试完成，复位中...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="260"/>
        <source>组正向摩擦力: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="272"/>
        <source>组获取反向初始位置...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="282"/>
        <source>组反向测试中...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="286"/>
        <source>等待反向位置数据...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="301"/>
        <source>组测试完成，复位中...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="302"/>
        <source>组平均摩擦力: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="347"/>
        <source>所有组测试已完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="348"/>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="666"/>
        <source>平均正向: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="348"/>
        <source> Nm, 平均反向: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="349"/>
        <source> Nm, 总体平均: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="360"/>
        <source>测试已停止，等待重新开始</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="96"/>
        <source>关节未接受力位混合参数，测试已停止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="181"/>
        <source>关节未接受力位混合参数，测试未开始</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="372"/>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="406"/>
        <source>没有测试数据可导出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="382"/>
        <source>准备导出数据...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="390"/>
        <source>未选择文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="394"/>
        <source>没有摩擦力测试数据可导出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="398"/>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="415"/>
        <source>已导出到本地</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="398"/>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="415"/>
        <source>导出失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="410"/>
        <source>警告：电机型号未获取，使用默认值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="413"/>
        <source>正在导出数据...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="424"/>
        <source>请输入数字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="466"/>
        <source>保存CSV文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="481"/>
        <source>静摩擦力测试 - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="498"/>
        <source>测试参数设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="524"/>
        <source>移动阈值(rad)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="530"/>
        <source>扭矩步长(Nm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="536"/>
        <source>下发间隔(ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="542"/>
        <source>测试组数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="548"/>
        <source>电机型号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="550"/>
        <source>减速比</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="552"/>
        <source>最大扭矩(Nm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="557"/>
        <source>最小扭矩(Nm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="562"/>
        <source>最大电流(A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="567"/>
        <source>最小电流(A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="572"/>
        <source>KP最大值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="574"/>
        <source>KD最大值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="592"/>
        <source>开始测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="602"/>
        <source>停止测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="612"/>
        <source>导出数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="644"/>
        <source>测试状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="658"/>
        <source>初始位置: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="659"/>
        <source>当前位置: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="660"/>
        <source>当前组正向: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="661"/>
        <source>当前组反向: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="662"/>
        <source>当前组平均: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="664"/>
        <source>测试进度: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="667"/>
        <source>平均反向: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="668"/>
        <source>总体平均: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/PageFrictionTest.qml" line="669"/>
        <source>平均电流: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageHuman</name>
    <message>
        <location filename="../qml/robotContents/robot/PageHuman.qml" line="195"/>
        <source>l1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/robotContents/robot/PageHuman.qml" line="206"/>
        <source>l2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/robotContents/robot/PageHuman.qml" line="217"/>
        <source>l3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/robotContents/robot/PageHuman.qml" line="228"/>
        <source>l4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/robotContents/robot/PageHuman.qml" line="239"/>
        <source>l5:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/robotContents/robot/PageHuman.qml" line="250"/>
        <source>l6:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/robotContents/robot/PageHuman.qml" line="261"/>
        <source>rarm1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/robotContents/robot/PageHuman.qml" line="272"/>
        <source>rarm2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/robotContents/robot/PageHuman.qml" line="283"/>
        <source>larm1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/robotContents/robot/PageHuman.qml" line="294"/>
        <source>larm2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/robotContents/robot/PageHuman.qml" line="305"/>
        <source>rl1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/robotContents/robot/PageHuman.qml" line="316"/>
        <source>rl2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/robotContents/robot/PageHuman.qml" line="327"/>
        <source>rl3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/robotContents/robot/PageHuman.qml" line="338"/>
        <source>rl4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/robotContents/robot/PageHuman.qml" line="349"/>
        <source>rl5:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/robotContents/robot/PageHuman.qml" line="360"/>
        <source>rl6:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageMove</name>
    <message>
        <location filename="../qml/robotContents/PageMove.qml" line="55"/>
        <source>未连接，指令未发送</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/robotContents/PageMove.qml" line="199"/>
        <source>URL设置</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageNode</name>
    <message>
        <location filename="../qml/armNode/PageNode.qml" line="121"/>
        <source>关节1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/armNode/PageNode.qml" line="130"/>
        <source>关节2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/armNode/PageNode.qml" line="138"/>
        <source>关节3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/armNode/PageNode.qml" line="146"/>
        <source>关节4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/armNode/PageNode.qml" line="154"/>
        <source>关节5:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/armNode/PageNode.qml" line="163"/>
        <source>关节6:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PagePoint</name>
    <message>
        <location filename="../qml/armNode/PagePoint.qml" line="68"/>
        <source>类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/armNode/PagePoint.qml" line="76"/>
        <source>值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/armNode/PagePoint.qml" line="155"/>
        <source>返回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/armNode/PagePoint.qml" line="163"/>
        <source>清空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/armNode/PagePoint.qml" line="171"/>
        <source>播放</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PanelHandControl</name>
    <message>
        <location filename="../qml/UserDef/Pannel/PanelHandControl.qml" line="13"/>
        <source>精细控制</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PannelControlAssemble</name>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlAssemble.qml" line="117"/>
        <location filename="../qml/UserDef/Pannel/PannelControlAssemble.qml" line="138"/>
        <source>名称 &apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlAssemble.qml" line="117"/>
        <source>&apos; 已存在，请避免重复</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlAssemble.qml" line="138"/>
        <source>&apos; 修改成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlAssemble.qml" line="175"/>
        <source>控制栏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlAssemble.qml" line="194"/>
        <source>模型选择</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlAssemble.qml" line="211"/>
        <source>关节</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlAssemble.qml" line="212"/>
        <source>机械手</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlAssemble.qml" line="213"/>
        <source>连杆</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlAssemble.qml" line="254"/>
        <source>姿态调整</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlAssemble.qml" line="302"/>
        <source>角度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlAssemble.qml" line="325"/>
        <source>位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlAssemble.qml" line="333"/>
        <source>尺寸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlAssemble.qml" line="338"/>
        <source>圆柱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlAssemble.qml" line="338"/>
        <source>横杆</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlAssemble.qml" line="341"/>
        <location filename="../qml/UserDef/Pannel/PannelControlAssemble.qml" line="352"/>
        <source>长</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlAssemble.qml" line="342"/>
        <location filename="../qml/UserDef/Pannel/PannelControlAssemble.qml" line="353"/>
        <source>宽</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlAssemble.qml" line="343"/>
        <location filename="../qml/UserDef/Pannel/PannelControlAssemble.qml" line="354"/>
        <source>高</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlAssemble.qml" line="352"/>
        <location filename="../qml/UserDef/Pannel/PannelControlAssemble.qml" line="353"/>
        <location filename="../qml/UserDef/Pannel/PannelControlAssemble.qml" line="354"/>
        <source>竖杆</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlAssemble.qml" line="357"/>
        <source>转换比</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlAssemble.qml" line="364"/>
        <source>角度转换比率</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PannelControlControl</name>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlControl.qml" line="46"/>
        <source>视角名称不能为空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlControl.qml" line="52"/>
        <source>视角名称已存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlControl.qml" line="60"/>
        <source>视角添加成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlControl.qml" line="133"/>
        <source>设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlControl.qml" line="165"/>
        <source>视角切换</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlControl.qml" line="225"/>
        <source>输入并按下Enter以创建新视角</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlControl.qml" line="233"/>
        <source>缩放模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlControl.qml" line="245"/>
        <source>信息显示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlControl.qml" line="259"/>
        <source>全部</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlControl.qml" line="322"/>
        <source>画质调整</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlControl.qml" line="340"/>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlControl.qml" line="341"/>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlControl.qml" line="342"/>
        <source>VeryHigh</source>
        <translation>极高</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlControl.qml" line="354"/>
        <source>NoAA</source>
        <translation>无抗锯齿</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlControl.qml" line="355"/>
        <source>SSAA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlControl.qml" line="356"/>
        <source>MSAA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelControlControl.qml" line="364"/>
        <source>显示网格</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PannelGroup</name>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelGroup.qml" line="80"/>
        <source>创建分组</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelGroup.qml" line="109"/>
        <source>名称不可用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelGroup.qml" line="119"/>
        <source>创建</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelGroup.qml" line="126"/>
        <source>选择分组</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelGroup.qml" line="131"/>
        <source>刷新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelGroup.qml" line="150"/>
        <source>选择</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelGroup.qml" line="155"/>
        <source>当前电机: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelGroup.qml" line="156"/>
        <source>当前分组: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PannelVersionCompare</name>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="15"/>
        <source>版本一致性校验</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="79"/>
        <source>没有找到连接的电机！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="160"/>
        <source>✅ 所有电机版本一致</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="162"/>
        <source>❌ 发现版本不一致：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="164"/>
        <source>硬件版本不一致：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="166"/>
        <source>软件版本不一致：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="170"/>
        <source>✅ 硬件版本一致</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="170"/>
        <source>❌ 硬件版本不一致：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="172"/>
        <source>✅ 软件版本一致</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="172"/>
        <source>❌ 软件版本不一致：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="179"/>
        <source>✅ Kp最大值一致</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="179"/>
        <source>❌ Kp最大值不一致：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="180"/>
        <source>✅ Kd最大值一致</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="180"/>
        <source>❌ Kd最大值不一致：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="181"/>
        <source>✅ 减速比一致</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="181"/>
        <source>❌ 减速比不一致：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="246"/>
        <source>比较选项：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="249"/>
        <source>软件版本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="250"/>
        <source>硬件版本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="251"/>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="318"/>
        <source>Kp最大值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="252"/>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="319"/>
        <source>Kd最大值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="253"/>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="320"/>
        <source>减速比</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="260"/>
        <source>版本比较结果：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="261"/>
        <source>Kp最大值比较结果：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="262"/>
        <source>Kd最大值比较结果：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="263"/>
        <source>减速比比较结果：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="314"/>
        <source>电机名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="315"/>
        <source>CanID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="316"/>
        <source>硬件版本号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="317"/>
        <source>软件版本号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="369"/>
        <source>刷新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/PannelVersionCompare.qml" line="379"/>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PiecewisePidRows</name>
    <message>
        <location filename="../qml/components/PiecewisePidRows.qml" line="19"/>
        <location filename="../qml/components/PiecewisePidRows.qml" line="23"/>
        <location filename="../qml/components/PiecewisePidRows.qml" line="27"/>
        <source>速度环比例Kp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/components/PiecewisePidRows.qml" line="19"/>
        <location filename="../qml/components/PiecewisePidRows.qml" line="21"/>
        <location filename="../qml/components/PiecewisePidRows.qml" line="51"/>
        <source>零速</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/components/PiecewisePidRows.qml" line="21"/>
        <location filename="../qml/components/PiecewisePidRows.qml" line="25"/>
        <location filename="../qml/components/PiecewisePidRows.qml" line="29"/>
        <source>速度环积分Ki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/components/PiecewisePidRows.qml" line="23"/>
        <location filename="../qml/components/PiecewisePidRows.qml" line="25"/>
        <location filename="../qml/components/PiecewisePidRows.qml" line="54"/>
        <source>低速</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/components/PiecewisePidRows.qml" line="27"/>
        <location filename="../qml/components/PiecewisePidRows.qml" line="29"/>
        <location filename="../qml/components/PiecewisePidRows.qml" line="57"/>
        <source>高速</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/components/PiecewisePidRows.qml" line="48"/>
        <source>设置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/components/PiecewisePidRows.qml" line="52"/>
        <location filename="../qml/components/PiecewisePidRows.qml" line="53"/>
        <location filename="../qml/components/PiecewisePidRows.qml" line="55"/>
        <location filename="../qml/components/PiecewisePidRows.qml" line="56"/>
        <location filename="../qml/components/PiecewisePidRows.qml" line="58"/>
        <location filename="../qml/components/PiecewisePidRows.qml" line="59"/>
        <source>速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/components/PiecewisePidRows.qml" line="52"/>
        <location filename="../qml/components/PiecewisePidRows.qml" line="55"/>
        <location filename="../qml/components/PiecewisePidRows.qml" line="58"/>
        <source>Kp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/components/PiecewisePidRows.qml" line="53"/>
        <location filename="../qml/components/PiecewisePidRows.qml" line="56"/>
        <location filename="../qml/components/PiecewisePidRows.qml" line="59"/>
        <source>Ki</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PinkMod</name>
    <message>
        <location filename="../qml/components/PinkMod.qml" line="34"/>
        <source>起始值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/components/PinkMod.qml" line="36"/>
        <source>目标值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/components/PinkMod.qml" line="38"/>
        <source>实际值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/components/PinkMod.qml" line="40"/>
        <source>持续时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/components/PinkMod.qml" line="44"/>
        <source>ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/components/PinkMod.qml" line="57"/>
        <source>清空数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/components/PinkMod.qml" line="64"/>
        <source>导出数据</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PosBtnXY</name>
    <message>
        <location filename="../qml/components/PosBtnXY.qml" line="40"/>
        <source>+Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/components/PosBtnXY.qml" line="48"/>
        <source>-X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/components/PosBtnXY.qml" line="60"/>
        <source>+X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/components/PosBtnXY.qml" line="69"/>
        <source>-Y</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PosBtnZ</name>
    <message>
        <location filename="../qml/components/PosBtnZ.qml" line="36"/>
        <source>+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/components/PosBtnZ.qml" line="55"/>
        <source>-Z</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RBtnAdd</name>
    <message>
        <location filename="../qml/components/RBtnAdd.qml" line="57"/>
        <source>添加点</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RCheckBox</name>
    <message>
        <location filename="../qml/components/basic/RCheckBox.qml" line="20"/>
        <source>显示关节值</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RandNode</name>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/RandNode.qml" line="11"/>
        <source>随机数</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RectModule</name>
    <message>
        <location filename="../qml/components/RectModule.qml" line="30"/>
        <source>TCP</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RefNode</name>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/RefNode.qml" line="11"/>
        <source>动作引用</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RjointBtn</name>
    <message>
        <location filename="../qml/components/RjointBtn.qml" line="37"/>
        <source>关节</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RobotControlPage</name>
    <message>
        <location filename="../qml/contents/RobotControlPage.qml" line="55"/>
        <source>未找到可用服务</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/RobotControlPage.qml" line="123"/>
        <source>连接成功...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/RobotControlPage.qml" line="136"/>
        <source>Client error: %1</source>
        <translation>客户端错误：%1</translation>
    </message>
    <message>
        <location filename="../qml/contents/RobotControlPage.qml" line="36"/>
        <source>Client socket closed.</source>
        <translation>客户端套接字已关闭。</translation>
    </message>
</context>
<context>
    <name>RpyTextfield</name>
    <message>
        <location filename="../qml/components/RpyTextfield.qml" line="24"/>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/components/RpyTextfield.qml" line="27"/>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/components/RpyTextfield.qml" line="30"/>
        <source>Z</source>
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
    <name>SaveLoad</name>
    <message>
        <location filename="../qml/UserDef/SaveLoad.qml" line="148"/>
        <source>保存失败: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/SaveLoad.qml" line="297"/>
        <source>载入失败：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/SaveLoad.qml" line="353"/>
        <source>%1 条记录未载入：</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetMotionTable</name>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/SetMotionTable.qml" line="17"/>
        <source>运动位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/SetMotionTable.qml" line="54"/>
        <source>关节名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/SetMotionTable.qml" line="54"/>
        <source>目标位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/SetMotionTable.qml" line="54"/>
        <source>速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/SetMotionTable.qml" line="141"/>
        <source>选中3D模型: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/SetMotionTable.qml" line="143"/>
        <source>未选中3D模型!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SideMenu</name>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/sideToolBar/SideMenu.qml" line="43"/>
        <location filename="../qml/UserDef/Dialog/actionEditor/sideToolBar/SideMenu.qml" line="69"/>
        <source>保存动作失败!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/sideToolBar/SideMenu.qml" line="57"/>
        <source>文件名为空!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/sideToolBar/SideMenu.qml" line="60"/>
        <source>动作“%1”已存在，是否替换？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/sideToolBar/SideMenu.qml" line="89"/>
        <source>停止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/sideToolBar/SideMenu.qml" line="89"/>
        <source>播放</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/sideToolBar/SideMenu.qml" line="106"/>
        <source>撤销</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/sideToolBar/SideMenu.qml" line="116"/>
        <source>重做</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/sideToolBar/SideMenu.qml" line="126"/>
        <source>清除所有内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/sideToolBar/SideMenu.qml" line="138"/>
        <source>保存动作</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/sideToolBar/SideMenu.qml" line="150"/>
        <source>另存为新动作</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/sideToolBar/SideMenu.qml" line="161"/>
        <source>帮助</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/sideToolBar/SideMenu.qml" line="185"/>
        <source>当前动作有未保存的修改，清除后将丢失，是否清除?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpinBoxPidFrame</name>
    <message>
        <location filename="../qml/components/SpinBoxPidFrame.qml" line="60"/>
        <source>设置</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartNode</name>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/StartNode.qml" line="8"/>
        <source>开始</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TipAdd</name>
    <message>
        <location filename="../qml/components/basic/TipAdd.qml" line="9"/>
        <source>成功添加点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/components/basic/TipAdd.qml" line="66"/>
        <source>1秒后消失</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TipConnect</name>
    <message>
        <location filename="../qml/components/TipConnect.qml" line="35"/>
        <source>搜索中</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TreeSearchDialog</name>
    <message>
        <location filename="../qml/UserDef/Dialog/TreeSearchDialog.qml" line="471"/>
        <source>搜索配置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/TreeSearchDialog.qml" line="535"/>
        <source>正在搜索中...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/TreeSearchDialog.qml" line="535"/>
        <source>搜索完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/TreeSearchDialog.qml" line="567"/>
        <source>全搜</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/TreeSearchDialog.qml" line="576"/>
        <source>条件搜索</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/TreeSearchDialog.qml" line="585"/>
        <source>取消</source>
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
        <translation>文本</translation>
    </message>
</context>
<context>
    <name>UdfWaveChartView</name>
    <message>
        <location filename="../qml/components/udf/UdfWaveChartView.qml" line="37"/>
        <source>电流</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/components/udf/UdfWaveChartView.qml" line="41"/>
        <source>滤波电流</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/components/udf/UdfWaveChartView.qml" line="44"/>
        <source>目标电流</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/components/udf/UdfWaveChartView.qml" line="55"/>
        <source>速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/components/udf/UdfWaveChartView.qml" line="59"/>
        <source>目标速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/components/udf/UdfWaveChartView.qml" line="70"/>
        <source>位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/components/udf/UdfWaveChartView.qml" line="74"/>
        <source>目标位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/components/udf/UdfWaveChartView.qml" line="85"/>
        <source>扭矩</source>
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
    <name>UserDefinedPage</name>
    <message>
        <location filename="../qml/contents/UserDefinedPage.qml" line="70"/>
        <source>模型:空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/UserDefinedPage.qml" line="72"/>
        <source>模型: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/UserDefinedPage.qml" line="73"/>
        <source>点击刷新模型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/UserDefinedPage.qml" line="96"/>
        <source></source>
        <translation></translation>
    </message>
    <message>
        <location filename="../qml/contents/UserDefinedPage.qml" line="108"/>
        <source>构建模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/UserDefinedPage.qml" line="109"/>
        <source>控制模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/UserDefinedPage.qml" line="199"/>
        <source>名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/UserDefinedPage.qml" line="200"/>
        <source>型号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/UserDefinedPage.qml" line="201"/>
        <source>通信配置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/UserDefinedPage.qml" line="202"/>
        <source>减速比</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/UserDefinedPage.qml" line="203"/>
        <source>角度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/UserDefinedPage.qml" line="204"/>
        <source>角度限制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/UserDefinedPage.qml" line="205"/>
        <source>速度限制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/UserDefinedPage.qml" line="206"/>
        <source>温度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/UserDefinedPage.qml" line="207"/>
        <source>位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/UserDefinedPage.qml" line="208"/>
        <source>旋转</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/UserDefinedPage.qml" line="213"/>
        <source>角度单位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/contents/UserDefinedPage.qml" line="215"/>
        <source>速度单位</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WaitNode</name>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/WaitNode.qml" line="12"/>
        <source>等待</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/WaitNode.qml" line="33"/>
        <source>误差</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/WaitNode.qml" line="34"/>
        <source>延迟</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/actionEditor/WaitNode.qml" line="35"/>
        <source>超时</source>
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
    <name>WinAutoCreate</name>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoCreate.qml" line="224"/>
        <source>一键搜索</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoCreate.qml" line="325"/>
        <source>搜索将断开所有已连接的设备并清除场上的所有模型，请谨慎操作！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoCreate.qml" line="326"/>
        <source>正在搜索中，请稍后~</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoCreate.qml" line="327"/>
        <source>搜索已停止！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoCreate.qml" line="327"/>
        <source>搜索完成！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoCreate.qml" line="364"/>
        <source>台</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoCreate.qml" line="364"/>
        <source>电机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoCreate.qml" line="365"/>
        <source>只</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoCreate.qml" line="365"/>
        <source>机械手</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoCreate.qml" line="417"/>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoCreate.qml" line="429"/>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoCreate.qml" line="438"/>
        <source>停止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoCreate.qml" line="447"/>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WinAutoQualityTest</name>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoQualityTest.qml" line="22"/>
        <source>质量检测自动化</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoQualityTest.qml" line="43"/>
        <location filename="../qml/UserDef/Dialog/WinAutoQualityTest.qml" line="330"/>
        <source>重新测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoQualityTest.qml" line="44"/>
        <source>开始检测</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoQualityTest.qml" line="45"/>
        <source>继续检测</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoQualityTest.qml" line="45"/>
        <location filename="../qml/UserDef/Dialog/WinAutoQualityTest.qml" line="330"/>
        <source>暂停检测</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoQualityTest.qml" line="51"/>
        <source>另一个检测正在进行，无法开始</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoQualityTest.qml" line="61"/>
        <source>检测未能开始：未找到该电机，请确认电机已连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoQualityTest.qml" line="67"/>
        <source>确认要重新测试吗？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoQualityTest.qml" line="190"/>
        <source>导出文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoQualityTest.qml" line="192"/>
        <source>csv files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoQualityTest.qml" line="200"/>
        <source>导出PDF报告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoQualityTest.qml" line="202"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoQualityTest.qml" line="235"/>
        <source>  型号：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoQualityTest.qml" line="267"/>
        <source> 系列号：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoQualityTest.qml" line="296"/>
        <source>导入测试标准</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoQualityTest.qml" line="413"/>
        <source>%1. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoQualityTest.qml" line="463"/>
        <source>合格</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoQualityTest.qml" line="464"/>
        <source>不合格</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoQualityTest.qml" line="523"/>
        <source>恢复出厂设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoQualityTest.qml" line="533"/>
        <source>导出报告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoQualityTest.qml" line="542"/>
        <source>导出CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinAutoQualityTest.qml" line="548"/>
        <source>导出PDF</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WinChartViews</name>
    <message>
        <location filename="../qml/UserDef/Dialog/WinChartViews.qml" line="22"/>
        <source>波形展示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinChartViews.qml" line="76"/>
        <source>导出成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinChartViews.qml" line="78"/>
        <source>导出失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinChartViews.qml" line="96"/>
        <source>电机温度: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinChartViews.qml" line="96"/>
        <source>°C  驱动温度: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinChartViews.qml" line="97"/>
        <source>°C  电压: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinChartViews.qml" line="131"/>
        <source>导出文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinChartViews.qml" line="154"/>
        <source>开始采集</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinChartViews.qml" line="161"/>
        <source>结束采集</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinChartViews.qml" line="168"/>
        <source>启动时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinChartViews.qml" line="188"/>
        <source>Axis</source>
        <translation>坐标轴</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinChartViews.qml" line="195"/>
        <source>滤波电流</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinChartViews.qml" line="201"/>
        <source>扭矩</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinChartViews.qml" line="210"/>
        <source>导出数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinChartViews.qml" line="218"/>
        <source>清除数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出失败：%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WinDev3EncoderCalib</name>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="18"/>
        <source>DEV3编码器标定 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="63"/>
        <source>✅ 成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="63"/>
        <source>❌ 失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="63"/>
        <source>⏳ 等待</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="66"/>
        <source>内环主码道增益</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="66"/>
        <source>内环辅码道增益</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="66"/>
        <source>外环主码道增益</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="66"/>
        <source>外环辅码道增益</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="67"/>
        <source>未定义参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="70"/>
        <source>内环主Sin幅值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="70"/>
        <source>内环主Sin中心</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="70"/>
        <source>内环主Cos幅值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="70"/>
        <source>内环主Cos中心</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="71"/>
        <source>内环辅Sin幅值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="71"/>
        <source>内环辅Sin中心</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="71"/>
        <source>内环辅Cos幅值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="71"/>
        <source>内环辅Cos中心</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="72"/>
        <source>外环主Sin幅值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="72"/>
        <source>外环主Sin中心</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="72"/>
        <source>外环主Cos幅值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="72"/>
        <source>外环主Cos中心</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="73"/>
        <source>外环辅Sin幅值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="73"/>
        <source>外环辅Sin中心</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="73"/>
        <source>外环辅Cos幅值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="73"/>
        <source>外环辅Cos中心</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="74"/>
        <source>C3参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="76"/>
        <source>故障标志位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="76"/>
        <source>C4参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="78"/>
        <source>闭环+正常编码器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="78"/>
        <source>开环+正常编码器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="78"/>
        <source>开环+停止编码器通信</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="78"/>
        <source>开环+编码器待标定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="79"/>
        <source>未知模式(0x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="96"/>
        <source>查询FOC模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="114"/>
        <source>设置FOC模式 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="126"/>
        <source>开环电流发送 mA=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="135"/>
        <source>将以 %1 mA 开环电流驱动电机（无位置闭环），请确认电机可以自由转动。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="147"/>
        <source>就绪：ctrlId=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="148"/>
        <source>启动监听失败 ret=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="160"/>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="246"/>
        <source>监听续期失败 ret=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="195"/>
        <source>FOC模式回包: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="202"/>
        <source>2550标定状态 = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="212"/>
        <source>2550增益[</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="218"/>
        <source>编码器校准进行状态(C0) = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="224"/>
        <source>编码器校准结果(C2) = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="299"/>
        <source>仲裁ID偏移</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="310"/>
        <source>目标CAN ID: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="312"/>
        <source>抓包窗口(ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="325"/>
        <source>保存参数(0x0E)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="326"/>
        <source>保存参数 ret=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="332"/>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="333"/>
        <source>恢复闭环正常模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="340"/>
        <source>模块A：开环与准备</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="343"/>
        <source>FOC/标定模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="348"/>
        <source>0 闭环+正常编码器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="348"/>
        <source>1 开环+正常编码器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="348"/>
        <source>2 开环+停编码器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="348"/>
        <source>3 开环+待标定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="357"/>
        <source>当前: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="359"/>
        <source>确认: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="360"/>
        <source>刷新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="364"/>
        <source>开环电流(mA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="378"/>
        <source>模块B：2550校准与增益</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="383"/>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="384"/>
        <source>开始2550</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="390"/>
        <source>查询2550状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="391"/>
        <source>读2550标定状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="397"/>
        <source>触发读取2550增益</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="398"/>
        <source>触发2550增益读取</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="405"/>
        <source>参数索引 X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="409"/>
        <source>读取X参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="410"/>
        <source>读2550参数索引</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="415"/>
        <source>2550状态: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="421"/>
        <source>内环主码道(X=1): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="422"/>
        <source>内环辅码道(X=2): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="423"/>
        <source>外环主码道(X=3): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="424"/>
        <source>外环辅码道(X=4): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="429"/>
        <source>模块C：编码器校准与结果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="434"/>
        <source>开始编码器校准</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="435"/>
        <source>开始编码器标定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="441"/>
        <source>查询校准进行中(C0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="442"/>
        <source>是否在标定(C0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="448"/>
        <source>查询校准结果(C2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="449"/>
        <source>是否完成(C2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="453"/>
        <source>C0状态: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="454"/>
        <source>C2状态: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="460"/>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="461"/>
        <source>触发读取C3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="465"/>
        <source>C3索引 X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="469"/>
        <source>读取C3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="470"/>
        <source>读C3参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="477"/>
        <source>C3最近值: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="486"/>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="487"/>
        <source>触发读取C4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="491"/>
        <source>C4索引 X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="495"/>
        <source>读取C4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="496"/>
        <source>读C4参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="503"/>
        <source>C4最近值: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="534"/>
        <source>清空日志</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinDev3EncoderCalib.qml" line="535"/>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WinElectricalAngleAlignment</name>
    <message>
        <location filename="../qml/UserDef/Dialog/WinElectricalAngleAlignment.qml" line="15"/>
        <source>电角度对齐 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinElectricalAngleAlignment.qml" line="46"/>
        <location filename="../qml/UserDef/Dialog/WinElectricalAngleAlignment.qml" line="48"/>
        <source>电角度差值 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinElectricalAngleAlignment.qml" line="46"/>
        <location filename="../qml/UserDef/Dialog/WinElectricalAngleAlignment.qml" line="48"/>
        <source>,测试失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinElectricalAngleAlignment.qml" line="48"/>
        <source>,测试成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinElectricalAngleAlignment.qml" line="181"/>
        <source>测试中,滤波电流 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinElectricalAngleAlignment.qml" line="211"/>
        <source>点击开始电角度测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinElectricalAngleAlignment.qml" line="233"/>
        <source>开始</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinElectricalAngleAlignment.qml" line="240"/>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WinHandle</name>
    <message>
        <location filename="../qml/components/basic/WinHandle.qml" line="50"/>
        <source>关节监控</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WinMulChartView</name>
    <message>
        <location filename="../qml/UserDef/Dialog/WinMulChartView.qml" line="22"/>
        <source>关节监控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinMulChartView.qml" line="116"/>
        <source>选择导出目录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinMulChartView.qml" line="207"/>
        <source>开始所有采集</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinMulChartView.qml" line="214"/>
        <source>停止所有采集</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinMulChartView.qml" line="222"/>
        <source>一键导出所有关节</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinMulChartView.qml" line="228"/>
        <source>显示曲线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinMulChartView.qml" line="233"/>
        <source>纯净模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinMulChartView.qml" line="240"/>
        <source>启动时间</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WinParameter</name>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="15"/>
        <source>参数设置 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="28"/>
        <source>未知型号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="51"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="147"/>
        <source>位置环比例</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="52"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="148"/>
        <source>位置环微分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="54"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="149"/>
        <source>速度环比例</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="55"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="150"/>
        <source>速度环积分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="58"/>
        <source>电流环比例</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="59"/>
        <source>电流环积分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="62"/>
        <source>扭矩环比例</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="63"/>
        <source>扭矩环积分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="64"/>
        <source>扭矩环微分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="67"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="69"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="151"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="153"/>
        <source>温度保护</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="67"/>
        <source>板温度保护值(℃)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="69"/>
        <source>电机温度保护值(℃)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="73"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="74"/>
        <source>电压</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="73"/>
        <source>最大电压(V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="74"/>
        <source>最小电压(V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="76"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="78"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="81"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="84"/>
        <source>加速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="76"/>
        <source>最大正向加速度(0.01Hz/ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="78"/>
        <source>最大反向加速度(0.01Hz/ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="81"/>
        <source>轮廓加速度(cnt/s/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="84"/>
        <source>轮廓加加速度(cnt/s/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="86"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="88"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="90"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="159"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="161"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="163"/>
        <source>电流</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="86"/>
        <source>最大正电流(mA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="88"/>
        <source>最小负电流(mA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="90"/>
        <source>最大电流绝对值(mA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="92"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="94"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="167"/>
        <source>速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="92"/>
        <source>最大正向允许速度(0.01Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="94"/>
        <source>最大反向允许速度(0.01Hz)</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="96"/>
        <source>位置偏移(cnt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="98"/>
        <source>最大正向位置(cnt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="100"/>
        <source>最大反向位置(cnt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="102"/>
        <source>编码偏移</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="104"/>
        <source>输出端位置偏移(cnt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="107"/>
        <source>输出端最大正向位置(cnt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="109"/>
        <source>输出端最大反向位置(cnt)</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="112"/>
        <source>CAN ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="114"/>
        <source>电机型号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="116"/>
        <source>温度传感器类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="118"/>
        <source>减速比</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="120"/>
        <source>编码器工作模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="122"/>
        <source>8字节指令控制模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="125"/>
        <source>硬件版本号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="126"/>
        <source>软件版本号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="128"/>
        <source>电池电压</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="130"/>
        <source>刹车类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="131"/>
        <source>电机极对数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="132"/>
        <source>采样电阻</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="136"/>
        <source>SN码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="151"/>
        <source>板温度保护值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="153"/>
        <source>电机温度保护值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="155"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="157"/>
        <source>轮廓速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="155"/>
        <source>轮廓加速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="157"/>
        <source>轮廓减速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="159"/>
        <source>最大正电流</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="161"/>
        <source>最小负电流</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="163"/>
        <source>最大电流绝对值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="165"/>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="166"/>
        <source>扭矩</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="165"/>
        <source>最大扭矩</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="166"/>
        <source>扭矩斜率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="167"/>
        <source>最大速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="168"/>
        <source>位置偏移</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="170"/>
        <source>最大正向位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinParameter.qml" line="172"/>
        <source>最大反向位置</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WinPiecewisePid</name>
    <message>
        <location filename="../qml/UserDef/Dialog/WinPiecewisePid.qml" line="14"/>
        <source>分段式PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Dialog/WinPiecewisePid.qml" line="67"/>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WinResponseTimeAnalysis</name>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="184"/>
        <source>没有可导出的数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="188"/>
        <source>导出失败，文件无法写入: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="20"/>
        <source>响应测试 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="250"/>
        <source>Save File as</source>
        <translation>文件另存为</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="255"/>
        <source>CSV files(*.csv)</source>
        <translation>CSV 文件(*.csv)</translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="277"/>
        <source>电流模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="278"/>
        <source>速度模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="279"/>
        <source>位置模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="280"/>
        <source>输出端位置模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="281"/>
        <source>扭矩模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="316"/>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="403"/>
        <source>电流(mA):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="317"/>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="411"/>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="421"/>
        <source>速度(0.01Hz):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="318"/>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="422"/>
        <source>位置(cnt):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="319"/>
        <source>输出端位置(cnt):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="320"/>
        <source>扭矩:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="322"/>
        <source>最大速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="323"/>
        <source>误差范围</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="324"/>
        <source>采样周期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="333"/>
        <source>运行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="347"/>
        <source>目标1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="348"/>
        <source>最大速度1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="349"/>
        <source>停留时间1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="351"/>
        <source>目标2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="352"/>
        <source>最大速度2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="353"/>
        <source>停留时间2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="355"/>
        <source>往复运动:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="365"/>
        <source>往复运行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="392"/>
        <source>轮廓转矩模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="393"/>
        <source>轮廓速度模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="394"/>
        <source>轮廓位置模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="395"/>
        <source>周期位置模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinResponseTimeAnalysis.qml" line="441"/>
        <source>停止电机</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WinSetJointMotion</name>
    <message>
        <location filename="../qml/UserDef/Pannel/WinSetJointMotion.qml" line="17"/>
        <source>关节运动参数 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinSetJointMotion.qml" line="292"/>
        <source>减速比</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinSetJointMotion.qml" line="297"/>
        <source>编码器数目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinSetJointMotion.qml" line="302"/>
        <source>角度调整步长</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinSetJointMotion.qml" line="313"/>
        <source>当前角度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinSetJointMotion.qml" line="332"/>
        <source>控制角度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinSetJointMotion.qml" line="346"/>
        <source>最大正向角度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinSetJointMotion.qml" line="351"/>
        <source>最小反向角度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinSetJointMotion.qml" line="356"/>
        <source>角度偏移</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinSetJointMotion.qml" line="361"/>
        <source>最大正向速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinSetJointMotion.qml" line="366"/>
        <source>最小反向速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinSetJointMotion.qml" line="377"/>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WinWorkMode</name>
    <message>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="13"/>
        <source>工作模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="76"/>
        <source>电流模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="77"/>
        <source>速度模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="78"/>
        <source>位置模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="79"/>
        <source>输出端位置模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="80"/>
        <source>扭矩模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="81"/>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="168"/>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="238"/>
        <source>轮廓位置模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="103"/>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="191"/>
        <source>电流(mA):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="111"/>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="143"/>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="199"/>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="207"/>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="301"/>
        <source>速度(0.01Hz):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="119"/>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="145"/>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="209"/>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="271"/>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="289"/>
        <source>位置(cnt):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="127"/>
        <source>输出端位置(cnt):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="135"/>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="312"/>
        <source>扭矩:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="166"/>
        <source>轮廓转矩模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="167"/>
        <source>轮廓速度模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="169"/>
        <source>力位混合模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="218"/>
        <source>KP参数:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="239"/>
        <source>周期位置模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="240"/>
        <source>周期速度模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="241"/>
        <source>周期转矩模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="264"/>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="282"/>
        <source>轮廓速度(0.01Hz):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/UserDef/Pannel/WinWorkMode.qml" line="327"/>
        <source>停止电机</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkspaceFileReader</name>
    <message>
        <location filename="../app/WorkspaceFileReader.cpp" line="103"/>
        <source>第 %1 条记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/WorkspaceFileReader.cpp" line="116"/>
        <source>%1不是对象</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/WorkspaceFileReader.cpp" line="123"/>
        <source>%1的字段名「%2」长 %3 个字符，超过上限 %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/WorkspaceFileReader.cpp" line="127"/>
        <source>%1的字段「%2」不是单个值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/WorkspaceFileReader.cpp" line="130"/>
        <source>%1的字段「%2」长 %3 个字符，超过上限 %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/WorkspaceFileReader.cpp" line="134"/>
        <source>%1没有类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/WorkspaceFileReader.cpp" line="136"/>
        <source>%1的类型「%2」未知</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/WorkspaceFileReader.cpp" line="141"/>
        <source>%1没有名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/WorkspaceFileReader.cpp" line="159"/>
        <source>无法打开文件：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/WorkspaceFileReader.cpp" line="164"/>
        <location filename="../app/WorkspaceFileReader.cpp" line="176"/>
        <source>文件大小超过工作区文件上限 %1 字节</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/WorkspaceFileReader.cpp" line="168"/>
        <source>无法读取文件：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/WorkspaceFileReader.cpp" line="202"/>
        <source>不是有效的 JSON 文本（第 %1 个字节：不是 JSON 的字符）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/WorkspaceFileReader.cpp" line="187"/>
        <source>嵌套超过 %1 层，不是工作区文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/WorkspaceFileReader.cpp" line="190"/>
        <source>记录超过 %1 条，不是工作区文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/WorkspaceFileReader.cpp" line="202"/>
        <source>不是有效的 JSON 文本（第 %1 个字节：%2）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/WorkspaceFileReader.cpp" line="198"/>
        <source>文件中没有记录列表</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Xlab</name>
    <message>
        <location filename="../qml/components/basic/Xlab.qml" line="19"/>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/components/basic/Xlab.qml" line="39"/>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>XmlHelper</name>
    <message>
        <location filename="../actions/XmlHelper.cpp" line="120"/>
        <source>磁盘空间不足，动作文件“%1”未修改</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../actions/XmlHelper.cpp" line="122"/>
        <source>无法写入动作文件“%1”（%2），文件未修改</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../actions/XmlHelper.cpp" line="332"/>
        <source>动作“%1”嵌套超过 %2 层，未保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../actions/XmlHelper.cpp" line="335"/>
        <source>动作“%1”超过 %2 个元素，未保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../actions/XmlHelper.cpp" line="340"/>
        <source>动作文件“%1”嵌套超过 %2 层，未读取</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../actions/XmlHelper.cpp" line="343"/>
        <source>动作文件“%1”超过 %2 个元素，未读取</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../actions/XmlHelper.cpp" line="358"/>
        <source>动作文件“%1”未修改：修改后将超过 %2 个元素或嵌套超过 %3 层</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../actions/XmlHelper.cpp" line="367"/>
        <source>动作文件“%1”中已有名为“%2”的动作，请换一个名称</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../qml/main.qml" line="19"/>
        <source>泽蒙上位机枢工台</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CanDeviceQueued</name>
    <message>
        <source>CAN适配器（序号 %1）在通道 %2 上无应答，请检查其USB连接</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CompositeSys</name>
    <message>
        <source>无控制器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未上报参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>该关节已不存在，没有可导出的数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误代码 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/CompositeSys.cpp" line="243"/>
        <source>不是一条完整的指令（缺少“:”或 OBJECT）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/CompositeSys.cpp" line="253"/>
        <source>没有名为“%1”的关节或灵巧手</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/CompositeSys.cpp" line="553"/>
        <source>等待节点“%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/CompositeSys.cpp" line="555"/>
        <source>等待超时，已转到下一节点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/CompositeSys.cpp" line="556"/>
        <source>等待超时，未到达目标：%1；已转到下一节点</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkspaceRules</name>
    <message>
        <source>设备号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通道选择</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>从站地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未知的通信参数 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1须为整数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1须在 %2 到 %3 之间</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WriteFailureText</name>
    <message>
        <source>同名文件夹已存在：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件夹不存在：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有写入权限：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>磁盘空间不足（剩余 %1 KB）：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件无法写入：%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HandOperMng</name>
    <message>
        <location filename="../operations/HandOperMng.cpp" line="126"/>
        <source>手指位置 %1 超出范围 %2~%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../operations/HandOperMng.cpp" line="136"/>
        <source>没有名为“%1”的灵巧手</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../operations/HandOperMng.cpp" line="145"/>
        <source>灵巧手“%1”未连接或已失去连接，指令未送达</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MmlCmdParser</name>
    <message>
        <location filename="../actions/MmlCmdParser.cpp" line="77"/>
        <source>值为空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../actions/MmlCmdParser.cpp" line="83"/>
        <source>“%1”不是数字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../actions/MmlCmdParser.cpp" line="91"/>
        <source>“%1”超出指令字段能承载的范围</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../actions/MmlCmdParser.cpp" line="129"/>
        <source>指令“%1”不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../actions/MmlCmdParser.cpp" line="137"/>
        <source>指令“%1”没有 %2=“%3”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../actions/MmlCmdParser.cpp" line="152"/>
        <source>参数 %1 的值%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../actions/MmlCmdParser.cpp" line="168"/>
        <source>缺少“:”，不是一条指令</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../actions/MmlCmdParser.cpp" line="175"/>
        <source>“%1”不是“名称=值”（小数点须写作“.”）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MotorOperMng</name>
    <message>
        <location filename="../operations/MotorOperMng.cpp" line="551"/>
        <source>没有这个关节（%1），指令未下发。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../operations/MotorOperMng.cpp" line="681"/>
        <source>关节「%1」：执行方式 %2 无效，指令未下发。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../operations/MotorOperMng.cpp" line="790"/>
        <source>没有名为“%1”的关节</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../operations/MotorOperMng.cpp" line="802"/>
        <source>关节“%1”未连接或已失去连接，指令未送达</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../operations/MotorOperMng.cpp" line="804"/>
        <source>关节“%1”未接受该指令（状态 %2）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../operations/MotorOperMng.cpp" line="893"/>
        <source>无法创建记录文件 %1：%2。采集继续，数据只在内存中，请停止后导出。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../operations/MotorOperMng.cpp" line="923"/>
        <source>记录文件 %1 缺少最后 %2 行（无法写入）。这些数据仍在内存中，请用“导出数据”保存。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../operations/MotorOperMng.cpp" line="958"/>
        <source>记录文件 %1 无法写入：%2。%3 行等待写入，采集继续，将自动重试。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前「8字节指令控制模式」为 0（PT模式），无法下发轮廓位置模式。

请在参数设置中将「8字节指令控制模式」设为 1，完成后请重新上下电</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未读取到有效的「8字节指令控制模式」（须为 1 才可使用轮廓位置）。

请先在参数设置中设为 1，设置完成后请重新上下电使参数生效。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotRunLines</name>
    <message>
        <location filename="../actions/NotRunLines.cpp" line="44"/>
        <source>以下 %1 行指令未能执行，其余指令已照常执行：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../actions/NotRunLines.cpp" line="50"/>
        <source>（%1 次）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../actions/NotRunLines.cpp" line="54"/>
        <source>……另有 %1 行未列出</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RobotHandOper</name>
    <message>
        <location filename="../operations/RobotHandOper.cpp" line="524"/>
        <source>串口 %1 已被其他程序或用户占用（或当前用户无权打开）；请关闭占用它的程序或申请权限后重新打开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../operations/RobotHandOper.cpp" line="526"/>
        <source>串口 %1 已不存在；请检查连线后重新搜索</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../operations/RobotHandOper.cpp" line="528"/>
        <source>打开灵巧手失败（代码 %1）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NodeIndicator</name>
    <message>
        <location filename="../qml/UserDef/NodeIndicator.qml" line="117"/>
        <source>丢帧</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
