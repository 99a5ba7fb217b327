<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ACC::CDownLoadLinkWidget</name>
    <message>
        <source>CCopyTempWidget</source>
        <translation>Download Links</translation>
    </message>
</context>
<context>
    <name>ACC::CSearchTreeViewWidget</name>
    <message>
        <source>CTreeViewWithSearcherWidget</source>
        <translation>Tessel</translation>
    </message>
</context>
<context>
    <name>ACC::CSelectCardComboBoxViewContainer</name>
    <message>
        <source>CSelectCardComboBoxViewContainer</source>
        <translation>Tessel</translation>
    </message>
</context>
<context>
    <name>AdvancedRecordCfgClass</name>
    <message>
        <source>AdvancedRecordCfg</source>
        <translation>Advanced Recording Settings</translation>
    </message>
</context>
<context>
    <name>AdvancedSnapshotCfgClass</name>
    <message>
        <source>AdvancedSnapshotCfg</source>
        <translation>Advanced Snapshot Settings</translation>
    </message>
</context>
<context>
    <name>AlarmForFaceContrast</name>
    <message>
        <source>Form</source>
        <translation>Face Comparison Alarm</translation>
    </message>
</context>
<context>
    <name>AlarmForHelpDlg</name>
    <message>
        <source>AlarmForHelpDlg</source>
        <translation>Help Call</translation>
    </message>
</context>
<context>
    <name>AlarmForHelpPreviewDlg</name>
    <message>
        <source>AlarmForHelpPreviewDlg</source>
        <translation>Help Call Preview</translation>
    </message>
</context>
<context>
    <name>AlarmHumanSnapDlg</name>
    <message>
        <source>Form</source>
        <translation>Human Capture Alarm</translation>
    </message>
</context>
<context>
    <name>AlarmIOControlDialog</name>
    <message>
        <source>Form</source>
        <translation>Alarm Output Control</translation>
    </message>
</context>
<context>
    <name>AlarmPictureFrame</name>
    <message>
        <source>Frame</source>
        <translation>Alarm Picture</translation>
    </message>
</context>
<context>
    <name>AlramSetDlg</name>
    <message>
        <source>AlramSetDlg</source>
        <translation>Alarm Settings</translation>
    </message>
</context>
<context>
    <name>CACCTreeViewWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Tessel</translation>
    </message>
</context>
<context>
    <name>CACSEventConfig</name>
    <message>
        <source>Door Illeagal open</source>
        <translation>Door Illegal Open</translation>
    </message>
    <message>
        <source>Door Verity Time Error</source>
        <translation>Door Verify Time Error</translation>
    </message>
    <message>
        <source>Door Verity Surpwd Error</source>
        <translation>Door Verify Super Password Error</translation>
    </message>
    <message>
        <source>Door Verity Remote Error</source>
        <translation>Door Verify Remote Error</translation>
    </message>
    <message>
        <source>Door Multi Verity Suc</source>
        <translation>Door Multi Verify Success</translation>
    </message>
    <message>
        <source>Door Mverity Surper Pwd</source>
        <translation>Door Multi Verify Super Password</translation>
    </message>
    <message>
        <source>Door Mverity Repeat</source>
        <translation>Door Multi Verify Repeat</translation>
    </message>
    <message>
        <source>Door Mverity Timeout</source>
        <translation>Door Multi Verify Timeout</translation>
    </message>
    <message>
        <source>CR Card Finger Print Verity Pass</source>
        <translation>CR Card Finger Print Verify Pass</translation>
    </message>
    <message>
        <source>CR Card Finger Print Verity Fail</source>
        <translation>CR Card Finger Print Verify Fail</translation>
    </message>
    <message>
        <source>CR Card Finger Print Verity Timeout</source>
        <translation>CR Card Finger Print Verify Timeout</translation>
    </message>
    <message>
        <source>AI Alarm Comin</source>
        <translation>AI Alarm Coming</translation>
    </message>
    <message>
        <source>AI Alarm Recov</source>
        <translation>AI Alarm Recovered</translation>
    </message>
</context>
<context>
    <name>CAbstractPlayBack</name>
    <message>
        <source>CAbstractPlayBack</source>
        <translation>Playback</translation>
    </message>
    <message>
        <source>Failed to seach abstract playback.</source>
        <translation>Failed to search abstract playback.</translation>
    </message>
</context>
<context>
    <name>CAddChannelDialog</name>
    <message>
        <source>The selected channels are already existed.</source>
        <translation>The selected channels already exist.</translation>
    </message>
    <message>
        <source>The channel of this device is already existed.</source>
        <translation>The channel of this device already exists.</translation>
    </message>
</context>
<context>
    <name>CAddUserDlg</name>
    <message>
        <source>This user name already exist.</source>
        <translation>This user name already exists.</translation>
    </message>
</context>
<context>
    <name>CAlarmEventClass</name>
    <message>
        <source>CAlarmEvent</source>
        <translation>Alarm Event</translation>
    </message>
</context>
<context>
    <name>CAlarmPreviewDlg</name>
    <message>
        <source>AlarmInfo</source>
        <translation>Alarm Information</translation>
    </message>
    <message>
        <source>GotoAlarmPlayBack</source>
        <translation>Go to Alarm Playback</translation>
    </message>
</context>
<context>
    <name>CAlarmPreviewDlgClass</name>
    <message>
        <source>Form</source>
        <translation>Alarm Information</translation>
    </message>
</context>
<context>
    <name>CAutoBackupWidget</name>
    <message>
        <source>CAutoBackupWidget</source>
        <translation>Automatic Backup</translation>
    </message>
</context>
<context>
    <name>CAutoRunDialog</name>
    <message>
        <source>CAutoRunDialog</source>
        <translation>Auto Run</translation>
    </message>
    <message>
        <source>AutoRun</source>
        <translation>Auto Run</translation>
    </message>
</context>
<context>
    <name>CBaseAddUserDlg</name>
    <message>
        <source>The password you typed do not match.</source>
        <translation>The passwords you typed do not match.</translation>
    </message>
</context>
<context>
    <name>CBaseDisplayCtrl</name>
    <message>
        <source>Save as successed.</source>
        <translation>Save as succeeded.</translation>
    </message>
</context>
<context>
    <name>CBasePlayWnd</name>
    <message>
        <source>Frame</source>
        <translation>Player</translation>
    </message>
</context>
<context>
    <name>CBasePlaybackDisplayWnd</name>
    <message>
        <source>degreeC</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>degreeF</source>
        <translation>°F</translation>
    </message>
</context>
<context>
    <name>CBasePlayerClass</name>
    <message>
        <source>CBasePlayWnd</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Player</translation>
    </message>
</context>
<context>
    <name>CBroadcastDlg</name>
    <message>
        <source>Form</source>
        <translation>Broadcast</translation>
    </message>
    <message>
        <source>EncodeDevice</source>
        <translation>Encoding Device</translation>
    </message>
    <message>
        <source>DecodeDevice</source>
        <translation>Decoding Device</translation>
    </message>
</context>
<context>
    <name>CCameraManageClass</name>
    <message>
        <source>Form</source>
        <translation>Camera Management</translation>
    </message>
</context>
<context>
    <name>CChanPicFrame</name>
    <message>
        <source>CChanPicFrame</source>
        <translation>Channel Picture</translation>
    </message>
</context>
<context>
    <name>CControlPanelFrame</name>
    <message>
        <source>ControlPanel</source>
        <translation>Control Panel</translation>
    </message>
</context>
<context>
    <name>CCopytoDlg</name>
    <message>
        <source>Please slect an item to be copyed.</source>
        <translation>Please select an item to be copied.</translation>
    </message>
</context>
<context>
    <name>CDDNSSettings</name>
    <message>
        <source>PeanutHull</source>
        <translation>Peanut Hull</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>The passwords you typed do not match.</translation>
    </message>
</context>
<context>
    <name>CDiskConfig</name>
    <message>
        <source>CDiskConfig</source>
        <translation>Disk Configuration</translation>
    </message>
    <message>
        <source>The minimal total space for recording should more than (Channel Number * 0.5) GB.</source>
        <translation>The minimal total space for recording should be more than (Channel Number * 0.5) GB.</translation>
    </message>
</context>
<context>
    <name>CDispFrame</name>
    <message>
        <source>CDispFrame</source>
        <translation>Tessel</translation>
    </message>
</context>
<context>
    <name>CDownLoadLinkWidget</name>
    <message>
        <source>CCopyTempWidget</source>
        <translation>Download Links</translation>
    </message>
</context>
<context>
    <name>CEditFunctionInterface</name>
    <message>
        <source>EditFunction</source>
        <translation>Edit Function</translation>
    </message>
</context>
<context>
    <name>CEditFunctionWidget</name>
    <message>
        <source>CEditFunctionWidget</source>
        <translation>Edit Function</translation>
    </message>
    <message>
        <source>AccessAndIntercom</source>
        <translation>Access Control and Intercom</translation>
    </message>
    <message>
        <source>AccessRealtimeControl</source>
        <translation>Access Real-Time Control</translation>
    </message>
    <message>
        <source>AlarmHost</source>
        <translation>Alarm Panel</translation>
    </message>
    <message>
        <source>HeatMap</source>
        <translation>Heat Map</translation>
    </message>
    <message>
        <source>PeopleCounting</source>
        <translation>People Counting</translation>
    </message>
    <message>
        <source>RoadTraffic</source>
        <translation>Road Traffic</translation>
    </message>
    <message>
        <source>VechicalPlate</source>
        <translation>Vehicle Plate</translation>
    </message>
    <message>
        <source>FaceCapture</source>
        <translation>Face Capture</translation>
    </message>
    <message>
        <source>TemperatureMap</source>
        <translation>Temperature Map</translation>
    </message>
    <message>
        <source>Extened Function</source>
        <translation>Extended Function</translation>
    </message>
    <message>
        <source>Vechical Search</source>
        <translation>Vehicle Search</translation>
    </message>
</context>
<context>
    <name>CEventManagement</name>
    <message>
        <source>CEventManagement</source>
        <translation>Event Management</translation>
    </message>
</context>
<context>
    <name>CEventParamCopy</name>
    <message>
        <source>EventParamCopy</source>
        <translation>Copy Event Parameters</translation>
    </message>
    <message>
        <source>LinkedSiren</source>
        <translation>Linked Siren</translation>
    </message>
</context>
<context>
    <name>CExplorer</name>
    <message>
        <source>CSnapshotExplorer</source>
        <translation>Snapshot Explorer</translation>
    </message>
</context>
<context>
    <name>CFCAlarmPictureDialog</name>
    <message>
        <source>Form</source>
        <translation>Face Comparison Alarm Picture</translation>
    </message>
</context>
<context>
    <name>CFCtrastTreeView</name>
    <message>
        <source>Form</source>
        <translation>Tessel</translation>
    </message>
</context>
<context>
    <name>CFaceCaptureWidgetInterface</name>
    <message>
        <source>FaceCapture</source>
        <translation>Face Capture</translation>
    </message>
</context>
<context>
    <name>CFaceContrastSearchMoreDlg</name>
    <message>
        <source>Snaped Time</source>
        <translation>Snapped Time</translation>
    </message>
</context>
<context>
    <name>CFullScreenLockWidget</name>
    <message>
        <source>UnLock</source>
        <translation>Unlock</translation>
    </message>
</context>
<context>
    <name>CGroupResourceMgr</name>
    <message>
        <source>CGroupResourceMgr</source>
        <translation>Group Resources</translation>
    </message>
</context>
<context>
    <name>CGuideAnySetpWidget</name>
    <message>
        <source>CGuideAnySetpWidget</source>
        <translation>Guide</translation>
    </message>
</context>
<context>
    <name>CGuideDialogClass</name>
    <message>
        <source>HomePage</source>
        <translation>Home Page</translation>
    </message>
</context>
<context>
    <name>CHFPDSubPicture</name>
    <message>
        <source>Snaped Time:</source>
        <translation>Snapped Time:</translation>
    </message>
    <message>
        <source>Snaped Time: </source>
        <translation>Snapped Time: </translation>
    </message>
</context>
<context>
    <name>CHeatMapWidgetDialog</name>
    <message>
        <source>HeatMap</source>
        <translation>Heat Map</translation>
    </message>
</context>
<context>
    <name>CHeatMapWidgetInterface</name>
    <message>
        <source>HeatMap</source>
        <translation>Heat Map</translation>
    </message>
</context>
<context>
    <name>CImportGroupWidget</name>
    <message>
        <source>Alarm input has already existed.</source>
        <translation>Alarm input already exists.</translation>
    </message>
    <message>
        <source>Alarm output has already existed.</source>
        <translation>Alarm output already exists.</translation>
    </message>
    <message>
        <source>Region has already existed.</source>
        <translation>Region already exists.</translation>
    </message>
    <message>
        <source>Door has already existed.</source>
        <translation>Door already exists.</translation>
    </message>
    <message>
        <source>Controller has already existed.</source>
        <translation>Controller already exists.</translation>
    </message>
</context>
<context>
    <name>CImportGroupWidgetClass</name>
    <message>
        <source>CImportGroupWidget</source>
        <translation>Import to Group</translation>
    </message>
</context>
<context>
    <name>CImportResource</name>
    <message>
        <source>RegionInput</source>
        <translation>Arming Regions</translation>
    </message>
    <message>
        <source>AlarmInput</source>
        <translation>Alarm Input</translation>
    </message>
    <message>
        <source>All channel(s) of this device are already existed in the group.</source>
        <translation>All channel(s) of this device already exist in the group.</translation>
    </message>
    <message>
        <source>The selected channel(s) are already existed in the group.</source>
        <translation>The selected channel(s) already exist in the group.</translation>
    </message>
    <message>
        <source>All alarm input(s) of this device are already existed in the group.</source>
        <translation>All alarm input(s) of this device already exist in the group.</translation>
    </message>
    <message>
        <source>The selected alarm input(s) are already existed in the group.</source>
        <translation>The selected alarm input(s) already exist in the group.</translation>
    </message>
    <message>
        <source>All alarm output(s) of this device are already existed in the group.</source>
        <translation>All alarm output(s) of this device already exist in the group.</translation>
    </message>
    <message>
        <source>The selected alarm output(s) are already existed in the group.</source>
        <translation>The selected alarm output(s) already exist in the group.</translation>
    </message>
    <message>
        <source>All region(s) of this device are already existed in the group.</source>
        <translation>All region(s) of this device already exist in the group.</translation>
    </message>
    <message>
        <source>The selected region(s) are already existed in the group.</source>
        <translation>The selected region(s) already exist in the group.</translation>
    </message>
    <message>
        <source>All door(s) of this device are already existed in the group.</source>
        <translation>All door(s) of this device already exist in the group.</translation>
    </message>
    <message>
        <source>The selected door(s) are already existed in the group.</source>
        <translation>The selected door(s) already exist in the group.</translation>
    </message>
    <message>
        <source>All controller(s) of this device are already existed in the group.</source>
        <translation>All controller(s) of this device already exist in the group.</translation>
    </message>
    <message>
        <source>The selected controller(s) are already existed in the group.</source>
        <translation>The selected controller(s) already exist in the group.</translation>
    </message>
</context>
<context>
    <name>CInputPresetInfoClass</name>
    <message>
        <source>Form</source>
        <translation>Preset</translation>
    </message>
</context>
<context>
    <name>CKelvaLogWidget</name>
    <message>
        <source>CKelvaLogWidget</source>
        <translation>Log</translation>
    </message>
</context>
<context>
    <name>CLinkCfgWidget</name>
    <message>
        <source>CDoorLinkCfgWidget</source>
        <translation>Linkage Settings</translation>
    </message>
</context>
<context>
    <name>CLoadKelvaLogFileUi</name>
    <message>
        <source>Form</source>
        <translation>Open Log File</translation>
    </message>
</context>
<context>
    <name>CLoadLocalLogDialogUi</name>
    <message>
        <source>Form</source>
        <translation>Open Local Log</translation>
    </message>
</context>
<context>
    <name>CLoadLogFileUi</name>
    <message>
        <source>Form</source>
        <translation>Open Log File</translation>
    </message>
</context>
<context>
    <name>CLockDlg</name>
    <message>
        <source>Software currently be locked.</source>
        <translation>The software is currently locked.</translation>
    </message>
</context>
<context>
    <name>CLockDlgUi</name>
    <message>
        <source>LockDlg</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>Unlock</translation>
    </message>
</context>
<context>
    <name>CLockWnd</name>
    <message>
        <source>CLockWnd</source>
        <translation>Unlock</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>Unlock</translation>
    </message>
</context>
<context>
    <name>CModifyUserDlg</name>
    <message>
        <source>This user name already exist.</source>
        <translation>This user name already exists.</translation>
    </message>
</context>
<context>
    <name>CMotionEventConfig</name>
    <message>
        <source>autoSwitch</source>
        <translation>Automatic Switch</translation>
    </message>
    <message>
        <source>scheduleSwitch</source>
        <translation>Scheduled Switch</translation>
    </message>
</context>
<context>
    <name>CMutiPageWidget</name>
    <message>
        <source>CMutiPageWidget</source>
        <translation>Tessel</translation>
    </message>
</context>
<context>
    <name>COnScreenPtzController</name>
    <message>
        <source>degreeC</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>degreeF</source>
        <translation>°F</translation>
    </message>
</context>
<context>
    <name>CPCWatcher</name>
    <message>
        <source>CPCWatcher</source>
        <translation>Tessel</translation>
    </message>
</context>
<context>
    <name>CPTZAddPatrolPath</name>
    <message>
        <source>Form</source>
        <translation>Patrol Path</translation>
    </message>
</context>
<context>
    <name>CPTZControlClass</name>
    <message>
        <source>CPTZControlWnd</source>
        <translation>PTZ Control</translation>
    </message>
</context>
<context>
    <name>CPTZControlWnd</name>
    <message>
        <source>degreeC</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>This preset name already exist.</source>
        <translation>This preset name already exists.</translation>
    </message>
</context>
<context>
    <name>CPageController</name>
    <message>
        <source>CPageController</source>
        <translation>Tessel</translation>
    </message>
</context>
<context>
    <name>CPanelFrameClass</name>
    <message>
        <source>Form</source>
        <translation>Tessel</translation>
    </message>
</context>
<context>
    <name>CPlaybackEditTagClass</name>
    <message>
        <source>Form</source>
        <translation>Edit Tag</translation>
    </message>
</context>
<context>
    <name>CQuitClass</name>
    <message>
        <source>CQuit</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>CRecordSchedule</name>
    <message>
        <source>CRecordSchedule</source>
        <translation>Recording Schedule</translation>
    </message>
    <message>
        <source>QuotaConfig</source>
        <translation>Quota Configuration</translation>
    </message>
</context>
<context>
    <name>CResourceMgr</name>
    <message>
        <source>CResourceMgr</source>
        <translation>Resource Management</translation>
    </message>
</context>
<context>
    <name>CSearchTreeViewWidget</name>
    <message>
        <source>CTreeViewWithSearcherWidget</source>
        <translation>Tessel</translation>
    </message>
</context>
<context>
    <name>CSelectCardComboBoxViewContainer</name>
    <message>
        <source>CSelectCardComboBoxViewContainer</source>
        <translation>Tessel</translation>
    </message>
</context>
<context>
    <name>CSliderFrame</name>
    <message>
        <source>CSliderFrame</source>
        <translation>Tessel</translation>
    </message>
</context>
<context>
    <name>CSmartPictureFaceInterface</name>
    <message>
        <source>Face Recogination</source>
        <translation>Face Recognition</translation>
    </message>
</context>
<context>
    <name>CSmartPicturePlayWnd</name>
    <message>
        <source>CSmartPicturePlayWnd</source>
        <translation>Smart Picture</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Smart Picture</translation>
    </message>
</context>
<context>
    <name>CSmartPictureVehicleInterface</name>
    <message>
        <source>Vehicle Recogination</source>
        <translation>Vehicle Recognition</translation>
    </message>
    <message>
        <source>Seach Vehicle Recogination Pictures.</source>
        <translation>Search Vehicle Recognition Pictures.</translation>
    </message>
</context>
<context>
    <name>CSnapFaceWithTimeWidget</name>
    <message>
        <source>Form</source>
        <translation>Tessel</translation>
    </message>
</context>
<context>
    <name>CStreamPlayWindow</name>
    <message>
        <source>degreeC</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>degreeF</source>
        <translation>°F</translation>
    </message>
</context>
<context>
    <name>CSysOptPreviewSettings</name>
    <message>
        <source>ZeroG</source>
        <translation>Whole File</translation>
    </message>
    <message>
        <source>OneG</source>
        <translation>1 GB</translation>
    </message>
    <message>
        <source>TwoG</source>
        <translation>2 GB</translation>
    </message>
    <message>
        <source>FourG</source>
        <translation>4 GB</translation>
    </message>
    <message>
        <source>StorageServerAndLocalFile</source>
        <translation>Storage Server and Local File</translation>
    </message>
    <message>
        <source>StorageServer</source>
        <translation>Storage Server</translation>
    </message>
    <message>
        <source>LocalFile</source>
        <translation>Local File</translation>
    </message>
</context>
<context>
    <name>CSysOptWidget</name>
    <message>
        <source>Saftware Version:</source>
        <translation>Software Version:</translation>
    </message>
</context>
<context>
    <name>CSystemOptionWidget</name>
    <message>
        <source>VideoIntercom</source>
        <translation>Video Intercom</translation>
    </message>
    <message>
        <source>AccessControl</source>
        <translation>Access Control</translation>
    </message>
    <message>
        <source>Vedio saving path has changed, it will take effect after restart client.</source>
        <translation>Video saving path has changed, it will take effect after restarting the client.</translation>
    </message>
</context>
<context>
    <name>CSystemStatusWidget</name>
    <message>
        <source>CSystemStatusWidget</source>
        <translation>Tessel</translation>
    </message>
</context>
<context>
    <name>CTesselUserCom</name>
    <message>
        <source>Orgnization Management</source>
        <translation>Organization Management</translation>
    </message>
    <message>
        <source>Personel Management</source>
        <translation>Personnel Management</translation>
    </message>
    <message>
        <source>Infomation Query</source>
        <translation>Information Query</translation>
    </message>
</context>
<context>
    <name>CTimeFrame</name>
    <message>
        <source>CTimeFrame</source>
        <translation>Tessel</translation>
    </message>
</context>
<context>
    <name>CTreeViewWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Tessel</translation>
    </message>
</context>
<context>
    <name>CTwoFacePicsWidget</name>
    <message>
        <source>CTwoFacePicsWidget</source>
        <translation>Tessel</translation>
    </message>
</context>
<context>
    <name>CUserConfigWidget</name>
    <message>
        <source>Form</source>
        <translation>User Settings</translation>
    </message>
</context>
<context>
    <name>CUserInfoFrame</name>
    <message>
        <source>Frame</source>
        <translation>User Information</translation>
    </message>
</context>
<context>
    <name>CUserRegisterWnd</name>
    <message>
        <source>Password you typed do not match.</source>
        <translation>The passwords you typed do not match.</translation>
    </message>
</context>
<context>
    <name>CVehiclePropertyWid</name>
    <message>
        <source>MiniCar</source>
        <translation>Mini Car</translation>
    </message>
</context>
<context>
    <name>ClientMoreWidgetUi</name>
    <message>
        <source>Form</source>
        <translation>Client Details</translation>
    </message>
</context>
<context>
    <name>DeviceCheckTimeUi</name>
    <message>
        <source>Form</source>
        <translation>Device Time Check</translation>
    </message>
</context>
<context>
    <name>DlgNTPSettings</name>
    <message>
        <source>Server Adress:</source>
        <translation>Server Address:</translation>
    </message>
</context>
<context>
    <name>DlgWiperConfig</name>
    <message>
        <source>Form</source>
        <translation>Wiper Settings</translation>
    </message>
</context>
<context>
    <name>FaceContrastDlg</name>
    <message>
        <source>Form</source>
        <translation>Face Comparison</translation>
    </message>
    <message>
        <source>Snaped Time</source>
        <translation>Snapped Time</translation>
    </message>
</context>
<context>
    <name>FaceContrastMoreDlg</name>
    <message>
        <source>Snaped Time</source>
        <translation>Snapped Time</translation>
    </message>
</context>
<context>
    <name>FaceContrastSearchMoreDlg</name>
    <message>
        <source>Snaped Time</source>
        <translation>Snapped Time</translation>
    </message>
</context>
<context>
    <name>FilterWidgetUi</name>
    <message>
        <source>CFilterFrame</source>
        <translation>Filter</translation>
    </message>
</context>
<context>
    <name>GetPasswordUi</name>
    <message>
        <source>Form</source>
        <translation>Password</translation>
    </message>
</context>
<context>
    <name>HeatMapWidgetUI</name>
    <message>
        <source>LineChart</source>
        <translation>Line Chart</translation>
    </message>
</context>
<context>
    <name>LoadKelvaLogFile</name>
    <message>
        <source>Log File is not match!</source>
        <translation>Log File does not match!</translation>
    </message>
</context>
<context>
    <name>OxelPlayWindow::CBasePlaybackDisplayWnd</name>
    <message>
        <source>degreeC</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>degreeF</source>
        <translation>°F</translation>
    </message>
</context>
<context>
    <name>PermissionCopyUi</name>
    <message>
        <source>Form</source>
        <translation>Copy Permissions</translation>
    </message>
</context>
<context>
    <name>PromptUpdateDlg</name>
    <message>
        <source>PromptUpdateDlg</source>
        <translation>Update</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>InsideAlarm</source>
        <translation>Internal Alarm</translation>
    </message>
    <message>
        <source>Auto arm/diarm failed.</source>
        <translation>Auto arm/disarm failed.</translation>
    </message>
    <message>
        <source>TWenty Four Hour Zone Recovered</source>
        <translation>Twenty-Four Hour Zone Recovered</translation>
    </message>
    <message>
        <source>AlarmLog</source>
        <translation>Alarm Log</translation>
    </message>
    <message>
        <source>OperationLog</source>
        <translation>Operation Log</translation>
    </message>
    <message>
        <source>SystemLog</source>
        <translation>System Log</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>Unlock</translation>
    </message>
    <message>
        <source>EncodeDevice</source>
        <translation>Encoding Device</translation>
    </message>
    <message>
        <source>DecodeDevice</source>
        <translation>Decoding Device</translation>
    </message>
    <message>
        <source>StorageServer</source>
        <translation>Storage Server</translation>
    </message>
    <message>
        <source>StreamMediaServer</source>
        <translation>Stream Media Server</translation>
    </message>
    <message>
        <source>CascadingServer</source>
        <translation>Cascading Server</translation>
    </message>
    <message>
        <source>EncodeSubsystem</source>
        <translation>Encoding Subsystem</translation>
    </message>
    <message>
        <source>DeocdeSubsystem</source>
        <translation>Decoding Subsystem</translation>
    </message>
    <message>
        <source>ScreenController</source>
        <translation>Screen Controller</translation>
    </message>
    <message>
        <source>HotZone</source>
        <translation>Hot Zone</translation>
    </message>
    <message>
        <source>SubBoard</source>
        <translation>Sub-Board</translation>
    </message>
    <message>
        <source>SubSystem</source>
        <translation>Subsystem</translation>
    </message>
    <message>
        <source>Scence Change Alarm</source>
        <translation>Scene Change Alarm</translation>
    </message>
    <message>
        <source>AI Alarm Comin</source>
        <translation>AI Alarm Coming</translation>
    </message>
    <message>
        <source>AI Alarm Recov</source>
        <translation>AI Alarm Recovered</translation>
    </message>
    <message>
        <source>Door Illeagal open</source>
        <translation>Door Illegal Open</translation>
    </message>
    <message>
        <source>Door Verity Time Error</source>
        <translation>Door Verify Time Error</translation>
    </message>
    <message>
        <source>Door Verity Surpwd Error</source>
        <translation>Door Verify Super Password Error</translation>
    </message>
    <message>
        <source>Door Verity Remote Error</source>
        <translation>Door Verify Remote Error</translation>
    </message>
    <message>
        <source>Door Multi Verity Suc</source>
        <translation>Door Multi Verify Success</translation>
    </message>
    <message>
        <source>Door Mverity Surper Pwd</source>
        <translation>Door Multi Verify Super Password</translation>
    </message>
    <message>
        <source>Door Mverity Repeat</source>
        <translation>Door Multi Verify Repeat</translation>
    </message>
    <message>
        <source>Door Mverity Timeout</source>
        <translation>Door Multi Verify Timeout</translation>
    </message>
    <message>
        <source>CR Card Finger Print Verity Pass</source>
        <translation>CR Card Finger Print Verify Pass</translation>
    </message>
    <message>
        <source>CR Card Finger Print Verity Fail</source>
        <translation>CR Card Finger Print Verify Fail</translation>
    </message>
    <message>
        <source>CR Card Finger Print Verity Timeout</source>
        <translation>CR Card Finger Print Verify Timeout</translation>
    </message>
</context>
<context>
    <name>SearchFaceContrastDlg</name>
    <message>
        <source>Snaped Time</source>
        <translation>Snapped Time</translation>
    </message>
</context>
<context>
    <name>ServerMoreWidgetUi</name>
    <message>
        <source>Form</source>
        <translation>Server Details</translation>
    </message>
</context>
<context>
    <name>SimDevice::CSimAddDeviceDialog</name>
    <message>
        <source>The device has been added.</source>
        <translation>This device is already in the device list.</translation>
    </message>
</context>
<context>
    <name>SimDevice::CSimQueltPage</name>
    <message>
        <source>The device has been added.</source>
        <translation>This device is already in the device list.</translation>
    </message>
</context>
<context>
    <name>SimpleMutiPageWidgetUi</name>
    <message>
        <source>Form</source>
        <translation>Tessel</translation>
    </message>
</context>
<context>
    <name>SplitWidget</name>
    <message>
        <source>SplitWidget</source>
        <translation>Tessel</translation>
    </message>
</context>
<context>
    <name>TESSEL::CGuideAnySetpWidget</name>
    <message>
        <source>CGuideAnySetpWidget</source>
        <translation>Guide</translation>
    </message>
</context>
<context>
    <name>Tessel::AlarmForHelpDlg</name>
    <message>
        <source>AlarmForHelpDlg</source>
        <translation>Help Call</translation>
    </message>
</context>
<context>
    <name>Tessel::AlarmForHelpPreviewDlg</name>
    <message>
        <source>AlarmForHelpPreviewDlg</source>
        <translation>Help Call Preview</translation>
    </message>
    <message>
        <source>Are you sure to quit?</source>
        <translation>Closing this window refuses the help calls that are not answered yet. Close it?</translation>
    </message>
</context>
<context>
    <name>Tessel::CAddGroup</name>
    <message>
        <source>Please slect at least one device.</source>
        <translation>Please select at least one device.</translation>
    </message>
</context>
<context>
    <name>Tessel::CAlarmPreviewDlg</name>
    <message>
        <source>AlarmInfo</source>
        <translation>Alarm Information</translation>
    </message>
    <message>
        <source>GotoAlarmPlayBack</source>
        <translation>Go to Alarm Playback</translation>
    </message>
</context>
<context>
    <name>Tessel::CAutoBackupWidget</name>
    <message>
        <source>CAutoBackupWidget</source>
        <translation>Automatic Backup</translation>
    </message>
</context>
<context>
    <name>Tessel::CCameraImportWidget</name>
    <message>
        <source>The following channels are already existed:</source>
        <translation>The following channels already exist:</translation>
    </message>
    <message>
        <source>The channel of this device is already existed.</source>
        <translation>The channel of this device already exists.</translation>
    </message>
    <message>
        <source>Database invaild.</source>
        <translation>Database invalid.</translation>
    </message>
</context>
<context>
    <name>Tessel::CControlPanelFrame</name>
    <message>
        <source>ControlPanel</source>
        <translation>Control Panel</translation>
    </message>
</context>
<context>
    <name>Tessel::CDiskConfigWidget</name>
    <message>
        <source>Capacikty(MB)</source>
        <translation>Capacity(MB)</translation>
    </message>
    <message>
        <source>It won&apos;t delete the original data of your disk. Are you sure you want to format selected HDD?</source>
        <translation>Formatting erases all data on the disk. Are you sure you want to format the selected HDD?</translation>
    </message>
</context>
<context>
    <name>Tessel::CEditFunctionInterface</name>
    <message>
        <source>EditFunction</source>
        <translation>Edit Function</translation>
    </message>
</context>
<context>
    <name>Tessel::CEditFunctionWidget</name>
    <message>
        <source>CEditFunctionWidget</source>
        <translation>Edit Function</translation>
    </message>
    <message>
        <source>AccessAndIntercom</source>
        <translation>Access Control and Intercom</translation>
    </message>
    <message>
        <source>AccessRealtimeControl</source>
        <translation>Access Real-Time Control</translation>
    </message>
    <message>
        <source>AlarmHost</source>
        <translation>Alarm Panel</translation>
    </message>
    <message>
        <source>HeatMap</source>
        <translation>Heat Map</translation>
    </message>
    <message>
        <source>PeopleCounting</source>
        <translation>People Counting</translation>
    </message>
    <message>
        <source>RoadTraffic</source>
        <translation>Road Traffic</translation>
    </message>
    <message>
        <source>VechicalPlate</source>
        <translation>Vehicle Plate</translation>
    </message>
    <message>
        <source>FaceCapture</source>
        <translation>Face Capture</translation>
    </message>
    <message>
        <source>TemperatureMap</source>
        <translation>Temperature Map</translation>
    </message>
</context>
<context>
    <name>Tessel::CEventManagement</name>
    <message>
        <source>CEventManagement</source>
        <translation>Event Management</translation>
    </message>
</context>
<context>
    <name>Tessel::CFaceCaptureDialog</name>
    <message>
        <source>FaceCapture</source>
        <translation>Face Capture</translation>
    </message>
</context>
<context>
    <name>Tessel::CFaceCaptureWidget</name>
    <message>
        <source>MutiChannelSingleTime</source>
        <translation>Several Cameras, One Period</translation>
    </message>
</context>
<context>
    <name>Tessel::CFaceContrastDlg</name>
    <message>
        <source>Snaped Time</source>
        <translation>Snapped Time</translation>
    </message>
</context>
<context>
    <name>Tessel::CFaceContrastMoreDlg</name>
    <message>
        <source>Snaped Time</source>
        <translation>Snapped Time</translation>
    </message>
</context>
<context>
    <name>Tessel::CFullScreenLockWidget</name>
    <message>
        <source>UnLock</source>
        <translation>Unlock</translation>
    </message>
</context>
<context>
    <name>Tessel::CHFPDFacePicsWidget</name>
    <message>
        <source>Snaped Time: </source>
        <translation>Snapped Time: </translation>
    </message>
</context>
<context>
    <name>Tessel::CHeatMapWidgetDialog</name>
    <message>
        <source>HeatMap</source>
        <translation>Heat Map</translation>
    </message>
</context>
<context>
    <name>Tessel::CHeatMapWidgetInterface</name>
    <message>
        <source>HeatMap</source>
        <translation>Heat Map</translation>
    </message>
</context>
<context>
    <name>Tessel::CLocalLogExport</name>
    <message>
        <source>Please Select Store Postion</source>
        <translation>Please Select Store Position</translation>
    </message>
    <message>
        <source>Log File is not match!</source>
        <translation>Log File does not match!</translation>
    </message>
</context>
<context>
    <name>Tessel::CLocalLogWidget</name>
    <message>
        <source>Please Select Store Postion</source>
        <translation>Please Select Store Position</translation>
    </message>
</context>
<context>
    <name>Tessel::CMixTargetSetupWid</name>
    <message>
        <source>Please Select Store Postion</source>
        <translation>Please Select Store Position</translation>
    </message>
</context>
<context>
    <name>Tessel::CMultiAuthRemoteController</name>
    <message>
        <source>open the door successful</source>
        <translation>The door was opened successfully.</translation>
    </message>
</context>
<context>
    <name>Tessel::CMutiPageWidget</name>
    <message>
        <source>CMutiPageWidget</source>
        <translation>Tessel</translation>
    </message>
</context>
<context>
    <name>Tessel::COxelApplication</name>
    <message>
        <source>Initializing parameters,Please wait...</source>
        <translation>Initializing parameters, please wait...</translation>
    </message>
    <message>
        <source>degreeC</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>degreeF</source>
        <translation>°F</translation>
    </message>
    <message>
        <source>Telphone No:</source>
        <translation>Telephone No:</translation>
    </message>
    <message>
        <source>Unlock By Passowrd</source>
        <translation>Unlock By Password</translation>
    </message>
    <message>
        <source>Sence ID</source>
        <translation>Scene ID</translation>
    </message>
    <message>
        <source>Pupple</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>Turck</source>
        <translation>Truck</translation>
    </message>
    <message>
        <source>Biggar</source>
        <translation>Big Car</translation>
    </message>
    <message>
        <source>Helongjiang</source>
        <translation>Heilongjiang</translation>
    </message>
    <message>
        <source>Tianjing</source>
        <translation>Tianjin</translation>
    </message>
    <message>
        <source>Xingjiang</source>
        <translation>Xinjiang</translation>
    </message>
    <message>
        <source>Shanxi3</source>
        <translation>Shaanxi</translation>
    </message>
    <message>
        <source>AlarmCVRAutoRepairException</source>
        <translation>CVR Auto Repair Exception Alarm</translation>
    </message>
</context>
<context>
    <name>Tessel::CPageController</name>
    <message>
        <source>CPageController</source>
        <translation>Tessel</translation>
    </message>
</context>
<context>
    <name>Tessel::CRecordSchedule</name>
    <message>
        <source>CRecordSchedule</source>
        <translation>Recording Schedule</translation>
    </message>
    <message>
        <source>QuotaConfig</source>
        <translation>Quota Configuration</translation>
    </message>
</context>
<context>
    <name>Tessel::CResourceMgr</name>
    <message>
        <source>CResourceMgr</source>
        <translation>Resource Management</translation>
    </message>
</context>
<context>
    <name>Tessel::CSnapFaceWithTimeWidget</name>
    <message>
        <source>Form</source>
        <translation>Tessel</translation>
    </message>
</context>
<context>
    <name>Tessel::CSysOptPreviewSettings</name>
    <message>
        <source>ZeroG</source>
        <translation>Whole File</translation>
    </message>
    <message>
        <source>OneG</source>
        <translation>1 GB</translation>
    </message>
    <message>
        <source>TwoG</source>
        <translation>2 GB</translation>
    </message>
    <message>
        <source>FourG</source>
        <translation>4 GB</translation>
    </message>
    <message>
        <source>StorageServerAndLocalFile</source>
        <translation>Storage Server and Local File</translation>
    </message>
    <message>
        <source>StorageServer</source>
        <translation>Storage Server</translation>
    </message>
    <message>
        <source>LocalFile</source>
        <translation>Local File</translation>
    </message>
</context>
<context>
    <name>Tessel::CTwoFacePicsWidget</name>
    <message>
        <source>CTwoFacePicsWidget</source>
        <translation>Tessel</translation>
    </message>
    <message>
        <source>Snaped Time</source>
        <translation>Snapped Time</translation>
    </message>
</context>
<context>
    <name>Tessel::CVehiclePropertyWid</name>
    <message>
        <source>MiniCar</source>
        <translation>Mini Car</translation>
    </message>
</context>
<context>
    <name>Tessel::LoadLogFile</name>
    <message>
        <source>Log File is not match!</source>
        <translation>Log File does not match!</translation>
    </message>
</context>
<context>
    <name>Tessel::SplitWidget</name>
    <message>
        <source>SplitWidget</source>
        <translation>Tessel</translation>
    </message>
</context>
<context>
    <name>UiLogBackup</name>
    <message>
        <source>Form</source>
        <translation>Log Backup</translation>
    </message>
</context>
<context>
    <name>pUserMgrWidget</name>
    <message>
        <source>Form</source>
        <translation>User Management</translation>
    </message>
</context>
<context>
    <name>tessel::PromptUpdateDlg</name>
    <message>
        <source>PromptUpdateDlg</source>
        <translation>Update</translation>
    </message>
</context>
<context>
    <name>uiRemoteCtrl</name>
    <message>
        <source>Form</source>
        <translation>Remote Control</translation>
    </message>
</context>
<context>
    <name>CPeopleCountingInterface</name>
    <message>
        <source>PeopleCounting</source>
        <translation>People Counting</translation>
    </message>
</context>
<context>
    <name>Tessel::CPeopleCountingInterface</name>
    <message>
        <source>PeopleCounting</source>
        <translation>People Counting</translation>
    </message>
</context>
<context>
    <name>PeopleCountingUi</name>
    <message>
        <source>BarChart</source>
        <translation>Bar Chart</translation>
    </message>
    <message>
        <source>LineChart</source>
        <translation>Line Chart</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>People Counting</translation>
    </message>
</context>
<context>
    <name>CPeopleCountingDlg</name>
    <message>
        <source>MutiChannelSingleTime</source>
        <translation>Several Cameras, One Period</translation>
    </message>
    <message>
        <source>MutiGroupSingleTime</source>
        <translation>Several Groups, One Period</translation>
    </message>
    <message>
        <source>SingleChannelMutiTime</source>
        <translation>One Camera, Two Periods</translation>
    </message>
    <message>
        <source>SingleChannelSingleTime</source>
        <translation>One Camera, One Period</translation>
    </message>
    <message>
        <source>SingleGroupMutiTime</source>
        <translation>One Group, Two Periods</translation>
    </message>
</context>
<context>
    <name>Tessel::CPeopleCountingDlg</name>
    <message>
        <source>MutiChannelSingleTime</source>
        <translation>Several Cameras, One Period</translation>
    </message>
    <message>
        <source>MutiGroupSingleTime</source>
        <translation>Several Groups, One Period</translation>
    </message>
    <message>
        <source>SingleChannelMutiTime</source>
        <translation>One Camera, Two Periods</translation>
    </message>
    <message>
        <source>SingleChannelSingleTime</source>
        <translation>One Camera, One Period</translation>
    </message>
    <message>
        <source>SingleGroupMutiTime</source>
        <translation>One Group, Two Periods</translation>
    </message>
</context>
<context>
    <name>CCreatTaskWnd</name>
    <message>
        <source>CSelectDevice</source>
        <translation>New Task</translation>
    </message>
</context>
<context>
    <name>Tessel::CCreatTaskWnd</name>
    <message>
        <source>CSelectDevice</source>
        <translation>New Task</translation>
    </message>
</context>
<context>
    <name>CDeleteTaskWnd</name>
    <message>
        <source>CSelectDevice</source>
        <translation>Delete Task</translation>
    </message>
</context>
<context>
    <name>Tessel::CDeleteTaskWnd</name>
    <message>
        <source>CSelectDevice</source>
        <translation>Delete Task</translation>
    </message>
</context>
<context>
    <name>CFaceHighFrequencyDlg</name>
    <message>
        <source>CFaceCheckInDlg</source>
        <translation>Frequently Appeared Person</translation>
    </message>
</context>
<context>
    <name>CFaceCheckInDlg</name>
    <message>
        <source>CFaceCheckInDlg</source>
        <translation>Face Recognition Check-in</translation>
    </message>
</context>
<context>
    <name>CCameraSelect</name>
    <message>
        <source>CCameraSelect</source>
        <translation>Select Camera</translation>
    </message>
</context>
<context>
    <name>CSelectDevice</name>
    <message>
        <source>CSelectDevice</source>
        <translation>Select Device</translation>
    </message>
</context>
<context>
    <name>CFaceImageCompare</name>
    <message>
        <source>C1VS1Compare</source>
        <translation>One VS One Face Compare</translation>
    </message>
</context>
<context>
    <name>CImagesCompareWnd</name>
    <message>
        <source>CImagesCompareWnd</source>
        <translation>Tessel</translation>
    </message>
</context>
<context>
    <name>CMultiFacePictureDlg</name>
    <message>
        <source>CByNamePicture</source>
        <translation>Face Pictures</translation>
    </message>
</context>
<context>
    <name>QFrame</name>
    <message>
        <source>EventType</source>
        <translation>Event Type</translation>
    </message>
    <message>
        <source>HumanRecognition</source>
        <translation>Human Recognition</translation>
    </message>
</context>
<context>
    <name>CSearchFaceContrastDlg</name>
    <message>
        <source>FeMale</source>
        <translation>Female</translation>
    </message>
</context>
<context>
    <name>Tessel::CSearchFaceContrastDlg</name>
    <message>
        <source>FeMale</source>
        <translation>Female</translation>
    </message>
</context>
</TS>
