<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AlreadyRunning</name>
    <message>
        <source>Zuvuzizov is already running</source>
        <translation>Zuvuzizov 已在运行</translation>
    </message>
    <message>
        <source>Zuvuzizov is already running. Use the window that is already open; a second copy would share its participants and data folders.</source>
        <translation>Zuvuzizov 已在运行。请使用已打开的窗口；第二个副本会共用同样的参与者和数据文件夹。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Zuvuzizov cannot start</source>
        <translation>Zuvuzizov 无法启动</translation>
    </message>
</context>
<context>
    <name>BoxesDataProcessor</name>
    <message>
        <source>No complete task in file</source>
        <translation>文件中没有完整的任务</translation>
    </message>
</context>
<context>
    <name>BoxesGame</name>
    <message>
        <source>Let&apos;s play again!</source>
        <translation>我们再玩一次！</translation>
    </message>
    <message>
        <source>Find Jack</source>
        <translation>找到杰克</translation>
    </message>
    <message>
        <source>Now find Jack in a</source>
        <translation>现在去一个</translation>
    </message>
    <message>
        <source>&lt;b&gt;DIFFERENT&lt;/b&gt; box!</source>
        <translation>&lt;b&gt;不同的&lt;/b&gt;盒子里找杰克！</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>真棒！</translation>
    </message>
    <message numerus="yes">
        <source>Find Jack %n times!</source>
        <translation>
            <numerusform>找到杰克 %n 次！</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n times!</source>
        <translation>
            <numerusform>%n 次！</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CPTDataProcessor</name>
    <message>
        <source>No Data in file</source>
        <translation>文件中没有数据</translation>
    </message>
</context>
<context>
    <name>DataFileProblemDialog</name>
    <message>
        <source>Nothing of this run will be recorded</source>
        <translation>本轮不会记录任何内容</translation>
    </message>
    <message>
        <source>Choose another data folder in Settings, or free space on the disk, then start again.</source>
        <translation>请在设置中选择其他数据文件夹，或释放磁盘空间，然后重新开始。</translation>
    </message>
    <message>
        <source>Play anyway</source>
        <translation>仍然开始游戏</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Error opening output file.  Is the folder writeable?</source>
        <translation>打开输出文件时出错。该文件夹可写吗？</translation>
    </message>
    <message>
        <source>Error opening input file.  Is the file readable?</source>
        <translation>打开输入文件时出错。该文件可读吗？</translation>
    </message>
    <message>
        <source>Error reading file header.</source>
        <translation>读取文件头时出错。</translation>
    </message>
    <message>
        <source>Error reading file data.</source>
        <translation>读取文件数据时出错。</translation>
    </message>
    <message>
        <source>Error reading file header: a value holds a carriage return.</source>
        <translation>读取文件头时出错：某个值包含回车符。</translation>
    </message>
    <message>
        <source>Error reading file header: a value is longer than %1 characters.</source>
        <translation>读取文件头时出错：某个值超过 %1 个字符。</translation>
    </message>
    <message>
        <source>Error reading file header: the participant is not a number from 1 to 2147483647.</source>
        <translation>读取文件头出错：参与者不是 1 到 2147483647 之间的数字。</translation>
    </message>
    <message>
        <source>Error reading file data: a task mixes numbers of boxes.</source>
        <translation>读取文件数据出错：一个任务混杂了不同的盒子数量。</translation>
    </message>
</context>
<context>
    <name>FolderModel</name>
    <message>
        <source>The name is not valid UTF-8 text; rename it to process the file.</source>
        <translation>该名称不是有效的 UTF-8 文本；请重命名后再处理此文件。</translation>
    </message>
</context>
<context>
    <name>GameList</name>
    <message>
        <source>Participant </source>
        <translation>参与者 </translation>
    </message>
    <message>
        <source>Calibrate Response Time</source>
        <translation>校准反应时</translation>
    </message>
    <message>
        <source>Farm Animals Game</source>
        <translation>农场动物游戏</translation>
    </message>
    <message>
        <source>Boys and Girls Game</source>
        <translation>男孩女孩游戏</translation>
    </message>
    <message>
        <source>Go or No Go Game</source>
        <translation>Go/No Go 游戏</translation>
    </message>
    <message>
        <source>A Go/No Go test using animal pictures and a changing target</source>
        <translation>使用动物图片、目标会变化的 Go/No Go 测验</translation>
    </message>
    <message>
        <source>Jack in the Box Game</source>
        <translation>盒子里的杰克游戏</translation>
    </message>
    <message>
        <source>A self-ordered search task to measure working memory using a Jack in the Box</source>
        <translation>使用玩偶盒测量工作记忆的自定顺序搜索任务</translation>
    </message>
    <message>
        <source>Monkey Towers Game</source>
        <translation>猴子塔游戏</translation>
    </message>
    <message>
        <source>Towers of Hanoi using a family of monkeys trying to get to the banana tree</source>
        <translation>汉诺塔：一家猴子想要到达香蕉树</translation>
    </message>
    <message>
        <source>Sleepy Squirrels Game</source>
        <translation>瞌睡松鼠游戏</translation>
    </message>
    <message>
        <source>Towers of London test of executive function using a family of squirrels jumping through the forest</source>
        <translation>伦敦塔执行功能测验：一家松鼠在森林里跳跃</translation>
    </message>
    <message>
        <source>Open Session Folder</source>
        <translation>打开测试文件夹</translation>
    </message>
    <message>
        <source>An adapted version of a continuous performance test (CPT) with audiovisual stimuli of farm animals and of shortened duration (200 animals, 30 of them sheep to touch)</source>
        <translation>改编版持续性操作测验（CPT），使用农场动物的视听刺激，时长缩短（200 个动物，其中 30 只绵羊需要点击）</translation>
    </message>
    <message>
        <source>A test of the Stroop effect using pictures of boys and girls: the child answers aloud and the researcher records each answer with a key</source>
        <translation>使用男孩和女孩图片的 Stroop 效应测验：孩子口头作答，研究人员按键记录每个回答</translation>
    </message>
</context>
<context>
    <name>GameLogger</name>
    <message>
        <source>the header value &quot;%1&quot; holds a comma, a line break or a control character</source>
        <translation>文件头值“%1”包含逗号、换行符或控制字符</translation>
    </message>
</context>
<context>
    <name>GameRun</name>
    <message>
        <source>Farm Animals</source>
        <translation>农场动物</translation>
    </message>
    <message>
        <source>Go or No Go</source>
        <translation>Go/No Go</translation>
    </message>
    <message>
        <source>Boys and Girls</source>
        <translation>男孩女孩</translation>
    </message>
    <message>
        <source>Jack in the Box</source>
        <translation>盒子里的杰克</translation>
    </message>
    <message>
        <source>Sleepy Squirrels</source>
        <translation>瞌睡松鼠</translation>
    </message>
    <message>
        <source>Monkey Towers</source>
        <translation>猴子塔</translation>
    </message>
</context>
<context>
    <name>GameScreen</name>
    <message>
        <source>All done!</source>
        <translation>全部完成！</translation>
    </message>
    <message>
        <source>Researcher: double-tap the bottom-right corner to stop the game</source>
        <translation>研究人员：双击右下角可停止游戏</translation>
    </message>
    <message>
        <source>Connect speakers or headphones and open the game again, or choose a condition without sound.</source>
        <translation>请连接扬声器或耳机后重新打开游戏，或选择无声音的条件。</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>练习</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>GoNoGoDataProcessor</name>
    <message>
        <source>No baseline data in file</source>
        <translation>文件中没有基线数据</translation>
    </message>
</context>
<context>
    <name>InterruptArea</name>
    <message>
        <source>Double-tap to stop the game</source>
        <translation>双击可停止游戏</translation>
    </message>
    <message>
        <source>Tap again to stop the game</source>
        <translation>再点一次即可停止游戏</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>English</source>
        <comment>The name of the language of this translation, in it</comment>
        <translation>简体中文</translation>
    </message>
</context>
<context>
    <name>MTDataProcessor</name>
    <message>
        <source>No data in file</source>
        <translation>文件中没有数据</translation>
    </message>
</context>
<context>
    <name>NotAvailable</name>
    <message>
        <source>Not yet available</source>
        <translation>暂不可用</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>This part of Zuvuzizov is not yet available.</source>
        <translation>Zuvuzizov 的这一部分暂不可用。</translation>
    </message>
    <message>
        <source>It will appear here in a later build. Nothing was recorded.</source>
        <translation>它将在以后的版本中出现。未记录任何内容。</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>No free temporary name</source>
        <translation>没有可用的临时文件名</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 不是普通文件</translation>
    </message>
    <message>
        <source>The file is not open</source>
        <translation>文件未打开</translation>
    </message>
</context>
<context>
    <name>ParticipantEditor</name>
    <message>
        <source>User ID must be numeric.  Enter additional information into the Flags field.</source>
        <translation>用户 ID 必须是数字。其他信息请填入“标记”字段。</translation>
    </message>
    <message>
        <source>Enter text to differentiate this user further.  For example to indicate a control group you could use &apos;CG&apos;</source>
        <translation>输入文字以进一步区分此参与者。例如，可用“CG”表示对照组</translation>
    </message>
    <message>
        <source>Invalid date</source>
        <translation>日期无效</translation>
    </message>
    <message>
        <source>Age: %1</source>
        <translation>年龄：%1</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>未保存：%1</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>用户 ID</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>Handedness</source>
        <translation>利手</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右利手</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左利手</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Enter the participant&apos;s birth date in the format %1.  For example January 8, 2003 is 2003-01-08.</source>
        <translation>请按 %1 格式输入参与者的出生日期。例如 2003 年 1 月 8 日写作 2003-01-08。</translation>
    </message>
</context>
<context>
    <name>ParticipantList</name>
    <message>
        <source>Participants</source>
        <translation>参与者</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Add a participant</source>
        <translation>添加参与者</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Birth Date: </source>
        <translation>出生日期：</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>ParticipantNotice</name>
    <message>
        <source>No game can be started for this participant</source>
        <translation>无法为此参与者开始任何游戏</translation>
    </message>
</context>
<context>
    <name>ProcessCommand</name>
    <message>
        <source>Turns game data files into one summary file per game, as the Process Data screen does. Each PATH is a game data file or a folder, searched with its subfolders for game data files.</source>
        <translation>将游戏数据文件整理为每个游戏一个汇总文件，与“处理数据”界面相同。每个 PATH 是一个游戏数据文件或文件夹；文件夹会连同子文件夹一起搜索游戏数据文件。</translation>
    </message>
    <message>
        <source>Write the &quot;Processed ...&quot; folder into DIR (default: the current folder).</source>
        <translation>将“Processed ...”文件夹写入 DIR（默认：当前文件夹）。</translation>
    </message>
    <message>
        <source>Also write a PDF report for every participant among the files.</source>
        <translation>同时为文件中的每位参与者生成 PDF 报告。</translation>
    </message>
    <message>
        <source>Also write a per-trial table (one row per record) for every game.</source>
        <translation>同时为每个游戏生成逐试次表格（每条记录一行）。</translation>
    </message>
    <message>
        <source>Game data files or folders.</source>
        <translation>游戏数据文件或文件夹。</translation>
    </message>
    <message>
        <source>No such file or folder</source>
        <translation>没有该文件或文件夹</translation>
    </message>
    <message>
        <source>No game data files found.</source>
        <translation>未找到游戏数据文件。</translation>
    </message>
    <message>
        <source>Cannot find game processor</source>
        <translation>找不到该游戏的处理程序</translation>
    </message>
    <message>
        <source>No summary file written.</source>
        <translation>未写入汇总文件。</translation>
    </message>
    <message>
        <source>a duplicate of %1 (the same content), processed once</source>
        <translation>与 %1 内容相同的副本，只处理一次</translation>
    </message>
</context>
<context>
    <name>ProcessDataController</name>
    <message>
        <source>%1: %2&lt;br/&gt;</source>
        <translation>%1：%2&lt;br/&gt;</translation>
    </message>
    <message>
        <source>%1: Cannot find game processor&lt;br/&gt;</source>
        <translation>%1：找不到该游戏的处理程序&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Stopped before the end: no summary file, table or report of this run was written.&lt;br/&gt;</source>
        <translation>处理在完成前已停止：本次处理未写入任何汇总文件、表格或报告。&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Error writing summary file: %1</source>
        <translation>写入汇总文件时出错：%1</translation>
    </message>
    <message>
        <source>Another processing run is writing into %1: waiting until it has finished.</source>
        <translation>另一个处理过程正在写入 %1：等待其完成。</translation>
    </message>
</context>
<context>
    <name>ReportModel</name>
    <message>
        <source>Measure</source>
        <translation>指标</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>条件</translation>
    </message>
    <message>
        <source>Animals shown</source>
        <translation>呈现的动物</translation>
    </message>
    <message>
        <source>Sheep shown (targets)</source>
        <translation>呈现的绵羊（目标）</translation>
    </message>
    <message>
        <source>Sheep touched (hits)</source>
        <translation>点中的绵羊（命中）</translation>
    </message>
    <message>
        <source>Sheep not touched (omissions)</source>
        <translation>未点的绵羊（遗漏）</translation>
    </message>
    <message>
        <source>Other animals touched (commissions)</source>
        <translation>点中的其他动物（误报）</translation>
    </message>
    <message>
        <source>Mean response time of hits</source>
        <translation>命中的平均反应时</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> 毫秒</translation>
    </message>
    <message>
        <source>Spread of hit response times (SD)</source>
        <translation>命中反应时的离散程度（标准差）</translation>
    </message>
    <message>
        <source>Sensitivity (d&apos;)</source>
        <translation>敏感性（d&apos;）</translation>
    </message>
    <message>
        <source>Response bias (ln beta)</source>
        <translation>反应偏向（ln beta）</translation>
    </message>
    <message>
        <source>Hits, omissions and commissions per quarter of the run</source>
        <translation>每四分之一轮的命中、遗漏和误报</translation>
    </message>
    <message>
        <source>Quarter of the run (stimulus numbers)</source>
        <translation>本轮的四分之一（刺激编号）</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>命中</translation>
    </message>
    <message>
        <source>Omissions</source>
        <translation>遗漏</translation>
    </message>
    <message>
        <source>Commissions</source>
        <translation>误报</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Response time over the run</source>
        <translation>整轮的反应时</translation>
    </message>
    <message>
        <source>Stimulus number</source>
        <translation>刺激编号</translation>
    </message>
    <message>
        <source>Response time (ms)</source>
        <translation>反应时（毫秒）</translation>
    </message>
    <message>
        <source>Baseline</source>
        <translation>基线</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Block %1</source>
        <translation>第 %1 区组</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>区组</translation>
    </message>
    <message>
        <source>Stimuli</source>
        <translation>刺激</translation>
    </message>
    <message>
        <source>Targets</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>Mean RT (ms)</source>
        <translation>平均反应时（毫秒）</translation>
    </message>
    <message>
        <source>RT SD (ms)</source>
        <translation>反应时标准差（毫秒）</translation>
    </message>
    <message>
        <source>Response time per block</source>
        <translation>各区组的反应时</translation>
    </message>
    <message>
        <source>Mean response time of hits (ms)</source>
        <translation>命中的平均反应时（毫秒）</translation>
    </message>
    <message>
        <source>Mean response time</source>
        <translation>平均反应时</translation>
    </message>
    <message>
        <source>Accuracy per block</source>
        <translation>各区组的正确率</translation>
    </message>
    <message>
        <source>Correct (%)</source>
        <translation>正确（%）</translation>
    </message>
    <message>
        <source>Targets touched</source>
        <translation>点中的目标</translation>
    </message>
    <message>
        <source>Non-targets left alone</source>
        <translation>未点的非目标</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>部分</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>正确</translation>
    </message>
    <message>
        <source>Mean RT of correct (ms)</source>
        <translation>正确反应的平均反应时（毫秒）</translation>
    </message>
    <message>
        <source>Duration (s)</source>
        <translation>时长（秒）</translation>
    </message>
    <message>
        <source>Accuracy per section</source>
        <translation>各部分的正确率</translation>
    </message>
    <message>
        <source>Correct answers (%)</source>
        <translation>正确回答（%）</translation>
    </message>
    <message>
        <source>Response time per section</source>
        <translation>各部分的反应时</translation>
    </message>
    <message>
        <source>Mean response time of correct answers (ms)</source>
        <translation>正确回答的平均反应时（毫秒）</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>任务</translation>
    </message>
    <message>
        <source>Boxes</source>
        <translation>盒子</translation>
    </message>
    <message>
        <source>Mean time to find (ms)</source>
        <translation>平均找到时间（毫秒）</translation>
    </message>
    <message>
        <source>SD (ms)</source>
        <translation>标准差（毫秒）</translation>
    </message>
    <message>
        <source>Errors per task</source>
        <translation>各任务的错误</translation>
    </message>
    <message>
        <source>Task (number of boxes)</source>
        <translation>任务（盒子数）</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>题目</translation>
    </message>
    <message>
        <source>Target moves</source>
        <translation>目标步数</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>步数</translation>
    </message>
    <message>
        <source>First move (s)</source>
        <translation>第一步（秒）</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>时间（秒）</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>已解决</translation>
    </message>
    <message>
        <source>Moves against target moves per puzzle</source>
        <translation>每个题目的步数与目标步数</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>All</source>
        <translation>合计</translation>
    </message>
    <message>
        <source>This run did not end normally: it was interrupted. The measures cover only the part that was played.</source>
        <translation>本轮未正常结束：已被中断。各项指标仅涵盖已进行的部分。</translation>
    </message>
    <message>
        <source>This run did not end normally: the file ends without its closing line. The measures cover only the records in the file.</source>
        <translation>本轮未正常结束：文件缺少结束行。各项指标仅涵盖文件中的记录。</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 至 %2</translation>
    </message>
    <message>
        <source>Participant</source>
        <translation>参与者</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Age at testing</source>
        <translation>测试时年龄</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>Handedness</source>
        <translation>利手</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>Tested</source>
        <translation>测试日期</translation>
    </message>
    <message>
        <source>Game runs</source>
        <translation>游戏轮数</translation>
    </message>
    <message>
        <source>date of birth</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>gender</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>handedness</source>
        <translation>利手</translation>
    </message>
    <message>
        <source>flags</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>The files of this participant do not agree on the %1; the values of the latest file are shown.</source>
        <translation>此参与者的文件在以下方面不一致：%1；显示的是最新文件中的值。</translation>
    </message>
    <message>
        <source>no hits</source>
        <translation>无命中</translation>
    </message>
    <message>
        <source>Rate (%)</source>
        <translation>比率（%）</translation>
    </message>
    <message>
        <source>Hits (% of sheep)</source>
        <translation>命中（占绵羊的 %）</translation>
    </message>
    <message>
        <source>Omissions (% of sheep)</source>
        <translation>遗漏（占绵羊的 %）</translation>
    </message>
    <message>
        <source>Commissions (% of other animals)</source>
        <translation>误报（占其他动物的 %）</translation>
    </message>
    <message>
        <source>No animals were shown.</source>
        <translation>未显示任何动物。</translation>
    </message>
    <message>
        <source>No animal was touched: there is no response time to plot.</source>
        <translation>未触碰任何动物：没有可绘制的反应时。</translation>
    </message>
    <message>
        <source>No hits in any block: there is no response time to plot.</source>
        <translation>所有区组均无命中：没有可绘制的反应时。</translation>
    </message>
    <message>
        <source>none correct</source>
        <translation>无正确</translation>
    </message>
    <message>
        <source>No correct answer in any section: there is no response time to plot.</source>
        <translation>所有部分均无正确回答：没有可绘制的反应时。</translation>
    </message>
    <message>
        <source>Within-trial errors</source>
        <translation>试次内错误</translation>
    </message>
    <message>
        <source>Between-trial errors</source>
        <translation>试次间错误</translation>
    </message>
    <message>
        <source>trial %1, %2 ms</source>
        <translation>第 %1 个试次，%2 毫秒</translation>
    </message>
    <message>
        <source>Task %1: outlier %2.</source>
        <translation>任务 %1：离群值 %2。</translation>
    </message>
    <message>
        <source>The mean of its other trials is %1 ms.</source>
        <translation>其余试次的平均值为 %1 毫秒。</translation>
    </message>
    <message>
        <source>A within-trial error is opening again a box already opened in the same trial; a between-trial error is opening a box in which Jack was found in an earlier trial of the task.</source>
        <translation>试次内错误是在同一试次中再次打开已打开过的盒子；试次间错误是打开在本任务较早试次中已找到杰克的盒子。</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>级别</translation>
    </message>
    <message>
        <source>No puzzle was played.</source>
        <translation>未进行任何题目。</translation>
    </message>
    <message>
        <source>not reached</source>
        <translation>未进行</translation>
    </message>
    <message>
        <source>%1 of %2 played</source>
        <translation>已玩 %2 道，解出 %1 道</translation>
    </message>
    <message>
        <source>Puzzles not reached: %1. The game ended before them; they are left out of the totals and the plot.</source>
        <translation>未进行的题目：%1。游戏在此之前结束；它们不计入合计和图表。</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>未记录</translation>
    </message>
    <message>
        <source>Participant %1 - page %2 of %3</source>
        <translation>参与者 %1 - 第 %2 页，共 %3 页</translation>
    </message>
    <message>
        <source>no summary row; processing gave no reason</source>
        <translation>无汇总行；处理未给出原因</translation>
    </message>
    <message>
        <source>Files that failed processing</source>
        <translation>处理失败的文件</translation>
    </message>
    <message>
        <source>Report created</source>
        <translation>报告创建时间</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>软件</translation>
    </message>
    <message>
        <source>Zuvuzizov %1</source>
        <translation>Zuvuzizov %1</translation>
    </message>
    <message>
        <source>Session settings</source>
        <translation>测试设置</translation>
    </message>
    <message>
        <source>on</source>
        <translation>开</translation>
    </message>
    <message>
        <source>off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Played with</source>
        <translation>使用的版本</translation>
    </message>
    <message>
        <source>Compatibility mode</source>
        <translation>兼容模式</translation>
    </message>
    <message>
        <source>Presentation time</source>
        <translation>呈现时间</translation>
    </message>
    <message>
        <source>Interstimulus interval</source>
        <translation>刺激间隔</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>屏幕</translation>
    </message>
    <message>
        <source>Refresh rate</source>
        <translation>刷新率</translation>
    </message>
    <message>
        <source>Timing: %1</source>
        <translation>计时：%1</translation>
    </message>
    <message numerus="yes">
        <source>%n picture</source>
        <translation>
            <numerusform>%n 张图片</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures</source>
        <translation>
            <numerusform>%n 张图片</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n late frame</source>
        <translation>
            <numerusform>%n 个延迟帧</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n late frames</source>
        <translation>
            <numerusform>%n 个延迟帧</numerusform>
        </translation>
    </message>
    <message>
        <source>largest delay %1 ms</source>
        <translation>最大延迟 %1 毫秒</translation>
    </message>
    <message>
        <source>no vsync</source>
        <translation>无垂直同步</translation>
    </message>
    <message>
        <source>vsync unknown</source>
        <translation>垂直同步未知</translation>
    </message>
    <message numerus="yes">
        <source>%n touch or key before its picture</source>
        <translation>
            <numerusform>%n 次触摸或按键早于其图片</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n touches or keys before their pictures</source>
        <translation>
            <numerusform>%n 次触摸或按键早于其图片</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message numerus="yes">
        <source>%n sheep</source>
        <translation>
            <numerusform>%n 只绵羊</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other</source>
        <translation>
            <numerusform>%n 只其他动物</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n year</source>
        <translation>
            <numerusform>%n 岁</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n 岁</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month</source>
        <translation>
            <numerusform>%n 个月</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n 个月</numerusform>
        </translation>
    </message>
    <message>
        <source>the record cannot be read (%1)</source>
        <translation>记录无法读取（%1）</translation>
    </message>
    <message>
        <source>Anticipatory responses (less than %1 ms after the picture&apos;s onset): %2 of %3 responses. The measures above count them as any other response.</source>
        <translation>预期性反应（图片出现后不到 %1 毫秒）：%3 次反应中有 %2 次。上方各项指标将其与其他反应同样计入。</translation>
    </message>
    <message>
        <source>not computable: no sheep shown</source>
        <translation>无法计算：未显示绵羊</translation>
    </message>
    <message>
        <source>not computable: no other animals shown</source>
        <translation>无法计算：未显示其他动物</translation>
    </message>
    <message>
        <source>not computable: no animal touched</source>
        <translation>无法计算：未触碰任何动物</translation>
    </message>
    <message>
        <source>a rate of 0 or 1 clamped to 0.001 or 0.999</source>
        <translation>0 或 1 的比率被限定为 0.001 或 0.999</translation>
    </message>
    <message>
        <source>only %1 sheep and %2 other animals: too few for a stable value</source>
        <translation>仅有 %1 只绵羊和 %2 只其他动物：数量太少，数值不稳定</translation>
    </message>
    <message>
        <source>Outliers are not looked for: the run&apos;s completed tasks have fewer than 4 found times.</source>
        <translation>不检查离群值：本次运行已完成任务的找到时间少于 4 个。</translation>
    </message>
    <message>
        <source>Outlier rule: a found time above Q3 + 3 x IQR of the found times of this run&apos;s completed tasks (Q3 the upper quartile, IQR the interquartile range; here above %1 ms) is an outlier, marked * beside its task&apos;s mean. The means and SDs include it.</source>
        <translation>离群值规则：找到时间高于本次运行已完成任务的找到时间的 Q3 + 3 x IQR（Q3 为上四分位数，IQR 为四分位距；此处为高于 %1 毫秒）即为离群值，在其任务平均值旁以 * 标记。平均值和标准差包含该值。</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>未测量</translation>
    </message>
    <message>
        <source>pictures and sounds</source>
        <translation>图片和声音</translation>
    </message>
    <message>
        <source>pictures only</source>
        <translation>仅图片</translation>
    </message>
    <message>
        <source>sounds only</source>
        <translation>仅声音</translation>
    </message>
    <message>
        <source>female</source>
        <translation>女</translation>
    </message>
    <message>
        <source>male</source>
        <translation>男</translation>
    </message>
    <message>
        <source>right-handed</source>
        <translation>右利手</translation>
    </message>
    <message>
        <source>left-handed</source>
        <translation>左利手</translation>
    </message>
    <message>
        <source>dog</source>
        <translation>狗</translation>
    </message>
    <message>
        <source>koala</source>
        <translation>考拉</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Target animal per block</source>
        <translation>各区组的目标动物</translation>
    </message>
    <message>
        <source>Settings: %1</source>
        <translation>设置：%1</translation>
    </message>
    <message>
        <source>the settings changed during the session: see each game</source>
        <translation>测试期间设置有变更：见各游戏</translation>
    </message>
    <message>
        <source>Session %1</source>
        <translation>第 %1 次测试</translation>
    </message>
    <message>
        <source>Session not recorded</source>
        <translation>未记录的测试</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>各次测试</translation>
    </message>
</context>
<context>
    <name>ReportWriter</name>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>No values to show</source>
        <translation>没有可显示的数值</translation>
    </message>
    <message>
        <source>The report could not be drawn.</source>
        <translation>无法绘制报告。</translation>
    </message>
    <message>
        <source>Participant %1</source>
        <translation>参与者 %1</translation>
    </message>
    <message>
        <source>Files that failed processing</source>
        <translation>处理失败的文件</translation>
    </message>
    <message>
        <source>These files of the participant gave no summary row; they are in no section below.</source>
        <translation>该参与者的这些文件未生成汇总行，因此不在下文任何部分中。</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>原因</translation>
    </message>
    <message>
        <source>age %1</source>
        <translation>年龄 %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>文件：%1</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>警告：%1</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>各次测试</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1（续）</translation>
    </message>
</context>
<context>
    <name>RunExtras</name>
    <message>
        <source>Error writing participant report: %1</source>
        <translation>写入参与者报告时出错：%1</translation>
    </message>
    <message>
        <source>Error writing per-trial table: %1</source>
        <translation>写入逐试次表格时出错：%1</translation>
    </message>
    <message>
        <source>The session settings record cannot be read (%1); the settings and timings of its files are left empty.</source>
        <translation>会话设置记录无法读取（%1）；其文件的设置和计时留空。</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Data Folder</source>
        <translation>数据文件夹</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>A new data folder applies from the next participant selected: the games of the participant selected now still go to the folder that was set when they were selected.</source>
        <translation>新的数据文件夹从下一次选择参与者时起生效：当前所选参与者的游戏仍保存到选择该参与者时设定的文件夹。</translation>
    </message>
    <message>
        <source>Run games in full screen</source>
        <translation>全屏运行游戏</translation>
    </message>
    <message>
        <source>Maintain compatibility with original games</source>
        <translation>保持与原版游戏兼容</translation>
    </message>
    <message>
        <source>Please choose a folder</source>
        <translation>请选择文件夹</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Go or No Go: targets dog, koala, dog, koala (instead of dog, dog, koala, dog) and smaller pictures. Tower games: tap a tree, then another, instead of dragging.</source>
        <translation>Go/No Go：目标依次为狗、考拉、狗、考拉（而不是狗、狗、考拉、狗），图片更小。塔类游戏：先点一棵树，再点另一棵，而不是拖动。</translation>
    </message>
    <message>
        <source>These stored settings could not be used and were set back to their defaults: %1</source>
        <translation>以下已保存的设置无法使用，已恢复为默认值：%1</translation>
    </message>
    <message>
        <source>Let my group read the data</source>
        <translation>允许我的组读取数据</translation>
    </message>
    <message>
        <source>Boys and Girls keys</source>
        <translation>男孩女孩游戏按键</translation>
    </message>
    <message>
        <source>As the language</source>
        <translation>随语言</translation>
    </message>
</context>
<context>
    <name>ShellInterface</name>
    <message>
        <source>The manual Zuvuzizov.pdf was not found. It was looked for in: %1.</source>
        <translation>找不到手册 Zuvuzizov.pdf。查找位置：%1。</translation>
    </message>
    <message>
        <source>The manual is %1, but no program to show PDF files could be started. Open it from there with a PDF viewer.</source>
        <translation>手册位于 %1，但无法启动任何 PDF 查看程序。请在该位置用 PDF 阅读器打开。</translation>
    </message>
    <message>
        <source>No participant is selected, so no data file can be written.</source>
        <translation>未选择参与者，因此无法写入数据文件。</translation>
    </message>
    <message>
        <source>The data file cannot be written in %1: </source>
        <translation>无法在 %1 中写入数据文件：</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 是文件，不是文件夹。</translation>
    </message>
    <message>
        <source>the folder cannot be created (is the data folder on a drive that is missing, read-only or full?).</source>
        <translation>无法创建该文件夹（数据文件夹所在的驱动器是否不存在、只读或已满？）。</translation>
    </message>
    <message>
        <source>the disk is full.</source>
        <translation>磁盘已满。</translation>
    </message>
    <message>
        <source>No data file was written for this run.</source>
        <translation>本轮没有写入数据文件。</translation>
    </message>
    <message>
        <source>The data file %1 is incomplete: writing to the disk failed during the game.</source>
        <translation>数据文件 %1 不完整：游戏过程中写入磁盘失败。</translation>
    </message>
    <message>
        <source>No data file was written for this run (%1).</source>
        <translation>本轮没有写入数据文件（%1）。</translation>
    </message>
    <message>
        <source>The session settings cannot be written to %1: %2.</source>
        <translation>会话设置无法写入 %1：%2。</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Zuvuzizov cannot start: its data folder %1 cannot be written (%2). The folder holds the participant list. Make it writable or free space on its drive, then start Zuvuzizov again.</source>
        <translation>Zuvuzizov 无法启动：无法写入其数据文件夹 %1（%2）。该文件夹保存参与者列表。请使其可写或释放其所在驱动器的空间，然后重新启动 Zuvuzizov。</translation>
    </message>
    <message>
        <source>the lock file cannot be made</source>
        <translation>无法创建锁文件</translation>
    </message>
    <message>
        <source>it does not exist and cannot be created</source>
        <translation>该文件夹不存在且无法创建</translation>
    </message>
    <message>
        <source>it is a file, not a folder</source>
        <translation>这是一个文件，不是文件夹</translation>
    </message>
</context>
<context>
    <name>SoundWarning</name>
    <message>
        <source>&lt;b&gt;No sound output.&lt;/b&gt; The child will not hear the game&apos;s sounds.</source>
        <translation>&lt;b&gt;没有声音输出。&lt;/b&gt;孩子将听不到游戏的声音。</translation>
    </message>
</context>
<context>
    <name>StroopDataProcessor</name>
    <message>
        <source>No data in file</source>
        <translation>文件中没有数据</translation>
    </message>
</context>
<context>
    <name>TowerGame</name>
    <message>
        <source>Finish Practice</source>
        <translation>结束练习</translation>
    </message>
    <message>
        <source>Good Job!</source>
        <translation>做得好！</translation>
    </message>
    <message>
        <source>Let&apos;s try another</source>
        <translation>我们试试下一个</translation>
    </message>
    <message numerus="yes">
        <source>Do this in
%n moves!</source>
        <translation>
            <numerusform>用%n步
完成！</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Do this in
%n move!</source>
        <translation>
            <numerusform>用%n步
完成！</numerusform>
        </translation>
    </message>
    <message>
        <source>STOP</source>
        <comment>The word on a stop sign, in capitals as on the road</comment>
        <translation>停</translation>
    </message>
</context>
<context>
    <name>UserDatabase</name>
    <message>
        <source>Enter a User ID: a participant needs one before a game can be played.</source>
        <translation>请输入用户 ID：参与者需要有 ID 才能开始游戏。</translation>
    </message>
    <message>
        <source>%1 is not a date on the calendar: check the month and the day.</source>
        <translation>%1 不是日历上的日期：请检查月份和日期。</translation>
    </message>
    <message>
        <source>%1 lies in the future: enter the day the participant was born.</source>
        <translation>%1 是将来的日期：请输入参与者的出生日期。</translation>
    </message>
    <message>
        <source>%1 is not a stored code for %2.</source>
        <translation>%1 不是“%2”的已存代码。</translation>
    </message>
    <message>
        <source>Commas, line breaks and control characters cannot be used in Flags: they would make this participant&apos;s game data files unreadable when they are processed.</source>
        <translation>“标记”中不能使用逗号、换行符和控制字符：它们会使该参与者的游戏数据文件在处理时无法读取。</translation>
    </message>
    <message>
        <source>The row number of a participant cannot be changed.</source>
        <translation>参与者的行号不能更改。</translation>
    </message>
    <message>
        <source>The participant list has no column &quot;%1&quot;.</source>
        <translation>参与者列表没有“%1”列。</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>用户 ID</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>Handedness</source>
        <translation>利手</translation>
    </message>
    <message>
        <source>The User ID must be a whole number from 1 to %1.</source>
        <translation>用户 ID 必须是 1 到 %1 之间的整数。</translation>
    </message>
    <message>
        <source>Flags cannot begin with =, + or @: a spreadsheet opening the summary files would run the value as a formula.</source>
        <translation>“标记”不能以 =、+ 或 @ 开头：用电子表格打开汇总文件时会把该值当作公式执行。</translation>
    </message>
    <message>
        <source>The new participant could not be added: the next User ID would be larger than %1. Give a participant a smaller User ID first.</source>
        <translation>无法添加新参与者：下一个用户 ID 将大于 %1。请先给某位参与者改用较小的用户 ID。</translation>
    </message>
    <message>
        <source> Choose Edit, select the participant and correct it before a game is played.</source>
        <translation> 请选择“编辑”，选中该参与者，在开始游戏前更正。</translation>
    </message>
    <message>
        <source>This participant has no User ID.</source>
        <translation>此参与者没有用户 ID。</translation>
    </message>
    <message>
        <source>This participant&apos;s %1 &quot;%2&quot; cannot be used: %3</source>
        <translation>此参与者的%1“%2”无法使用：%3</translation>
    </message>
    <message>
        <source>yyyy-mm-dd</source>
        <extracomment>The letters for year, month and day in a typed date; also the editor&apos;s field hint.</extracomment>
        <translation>yyyy-mm-dd</translation>
    </message>
    <message>
        <source>the database is locked by another program</source>
        <translation>数据库被另一个程序锁定</translation>
    </message>
    <message>
        <source>the database is read-only</source>
        <translation>数据库为只读</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>the file is not a database</source>
        <translation>该文件不是数据库</translation>
    </message>
    <message>
        <source>the database file is damaged</source>
        <translation>数据库文件已损坏</translation>
    </message>
    <message>
        <source>the database file cannot be opened</source>
        <translation>无法打开数据库文件</translation>
    </message>
    <message>
        <source>the database file could not be read or written</source>
        <translation>无法读取或写入数据库文件</translation>
    </message>
    <message>
        <source>the database reported &quot;%1&quot;</source>
        <translation>数据库报告“%1”</translation>
    </message>
    <message>
        <source>The participant list could not be saved: %1</source>
        <translation>无法保存参与者列表：%1</translation>
    </message>
    <message>
        <source>The participant list cannot be opened: %1 (%2).</source>
        <translation>无法打开参与者列表：%1（%2）。</translation>
    </message>
    <message>
        <source>The participant list cannot be read from %1: %2.</source>
        <translation>无法从 %1 读取参与者列表：%2。</translation>
    </message>
    <message>
        <source>The participant list cannot be used: %1 holds the tables of another program (%2), not a participant list.</source>
        <translation>无法使用参与者列表：%1 包含另一个程序的表（%2），而不是参与者列表。</translation>
    </message>
    <message>
        <source>The participant list cannot be created in %1: %2.</source>
        <translation>无法在 %1 中创建参与者列表：%2。</translation>
    </message>
    <message>
        <source>The participant list cannot be used: %1 holds a table &quot;users&quot; with the columns %2, not a participant list.</source>
        <translation>无法使用参与者列表：%1 包含一个列为 %2 的“users”表，而不是参与者列表。</translation>
    </message>
    <message>
        <source>The participant list could not be read again: %1</source>
        <translation>无法重新读取参与者列表：%1</translation>
    </message>
    <message>
        <source>Enter the birth date as %1, for example 2003-01-08.</source>
        <translation>请按 %1 格式输入出生日期，例如 2003-01-08。</translation>
    </message>
    <message>
        <source>The new participant could not be added: %1</source>
        <translation>无法添加新参与者：%1</translation>
    </message>
    <message>
        <source>The participant could not be deleted: there is no row %1 in the list</source>
        <translation>无法删除该参与者：列表中没有第 %1 行</translation>
    </message>
    <message>
        <source>The participant could not be deleted: %1</source>
        <translation>无法删除该参与者：%1</translation>
    </message>
    <message>
        <source>The participant could not be read: %1</source>
        <translation>无法读取该参与者：%1</translation>
    </message>
    <message>
        <source>This participant is no longer in the participant list (it may have been deleted in another copy of the program).</source>
        <translation>此参与者已不在参与者列表中（可能已在程序的另一个副本中删除）。</translation>
    </message>
</context>
<context>
    <name>WelcomeInstruction</name>
    <message>
        <source>Select or add a participant</source>
        <translation>选择或添加参与者</translation>
    </message>
</context>
<context>
    <name>animalsounds</name>
    <message>
        <source>What sound does each animal make?</source>
        <translation>每种动物怎么叫？</translation>
    </message>
    <message>
        <source>Show Pictures</source>
        <translation>显示图片</translation>
    </message>
    <message>
        <source>Hide Pictures</source>
        <translation>隐藏图片</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>&lt;b&gt;No sound output.&lt;/b&gt; The child will not hear the animals.</source>
        <translation>&lt;b&gt;没有声音输出。&lt;/b&gt;孩子将听不到动物的声音。</translation>
    </message>
</context>
<context>
    <name>boxes</name>
    <message>
        <source>Congratulations!</source>
        <translation>真棒！</translation>
    </message>
    <message>
        <source>Jack in the Box</source>
        <translation>盒子里的杰克</translation>
    </message>
</context>
<context>
    <name>calibrate</name>
    <message>
        <source>No response to a sheep was measured, so the presentation time stays at %1 ms.</source>
        <translation>未测到对绵羊的反应，因此呈现时间仍为 %1 毫秒。</translation>
    </message>
    <message>
        <source>Calibrate Response Time</source>
        <translation>校准反应时</translation>
    </message>
    <message>
        <source>&lt;b&gt;Current presentation time:&lt;/b&gt; %1 ms</source>
        <translation>&lt;b&gt;当前呈现时间：&lt;/b&gt; %1 毫秒</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> 毫秒</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>or set manually</source>
        <translation>或手动设置</translation>
    </message>
    <message>
        <source>Use Default</source>
        <translation>使用默认值</translation>
    </message>
    <message>
        <source>Touch the sheep as fast as you can!</source>
        <translation>尽快点一下小羊！</translation>
    </message>
    <message>
        <source>Do not touch the other animals!</source>
        <translation>不要点其他动物！</translation>
    </message>
    <message>
        <source>By default, the Farm Animals and Go or No Go games present each animal for 1400 ms.&lt;br/&gt;By calibrating the response time, you can change this time to accommodate slower reaction times.&lt;br/&gt;&lt;b&gt;NOTE:&lt;/b&gt;  Presentation time is reset every time you start a new session.</source>
        <translation>默认情况下，农场动物和 Go/No Go 游戏中每个动物的呈现时间为 1400 毫秒。&lt;br/&gt;通过校准反应时，您可以更改此时间，以适应较慢的反应。&lt;br/&gt;&lt;b&gt;注意：&lt;/b&gt;每次开始新的测试时，呈现时间都会重置。</translation>
    </message>
</context>
<context>
    <name>cpt</name>
    <message>
        <source>Stimulus Type</source>
        <translation>刺激类型</translation>
    </message>
    <message>
        <source>Paired Visual Auditory</source>
        <translation>视听配对</translation>
    </message>
    <message>
        <source>Visual</source>
        <translation>视觉</translation>
    </message>
    <message>
        <source>Auditory</source>
        <translation>听觉</translation>
    </message>
    <message>
        <source>&lt;b&gt;No sound output.&lt;/b&gt; The child will not hear the animals.</source>
        <translation>&lt;b&gt;没有声音输出。&lt;/b&gt;孩子将听不到动物的声音。</translation>
    </message>
    <message>
        <source>Animal Sounds</source>
        <translation>动物叫声</translation>
    </message>
    <message>
        <source>Touch the sheep as fast as you can!</source>
        <translation>尽快点一下小羊！</translation>
    </message>
    <message>
        <source>Do not touch the other animals!</source>
        <translation>不要点其他动物！</translation>
    </message>
    <message>
        <source>No sound output: the child will not hear the animals.</source>
        <translation>没有声音输出：孩子将听不到动物的声音。</translation>
    </message>
    <message>
        <source>When you hear the sheep, touch the screen as fast as you can!</source>
        <translation>听到小羊叫时，尽快点一下屏幕！</translation>
    </message>
    <message>
        <source>Do not touch it when you hear the other animals!</source>
        <translation>听到其他动物叫时，不要点屏幕！</translation>
    </message>
    <message>
        <source>Farm Animals</source>
        <translation>农场动物</translation>
    </message>
    <message>
        <source>Touch the sheep!</source>
        <translation>点小羊！</translation>
    </message>
</context>
<context>
    <name>gonogo</name>
    <message>
        <source>Touch the DOG as fast&lt;br/&gt;as you can!</source>
        <translation>尽快点&lt;br/&gt;小狗！</translation>
    </message>
    <message>
        <source>Touch the KOALA as fast&lt;br/&gt;as you can!</source>
        <translation>尽快点&lt;br/&gt;考拉！</translation>
    </message>
    <message>
        <source>Thank you&lt;br/&gt;for playing!</source>
        <translation>谢谢&lt;br/&gt;你的参与！</translation>
    </message>
    <message>
        <source>Get Ready!</source>
        <translation>准备好！</translation>
    </message>
    <message>
        <source>Do NOT touch the dog</source>
        <translation>不要点小狗</translation>
    </message>
    <message>
        <source>Do NOT touch the koala</source>
        <translation>不要点考拉</translation>
    </message>
    <message>
        <source>Go or No Go</source>
        <translation>Go/No Go</translation>
    </message>
    <message>
        <source>GO!</source>
        <translation>点！</translation>
    </message>
    <message>
        <source>NO GO</source>
        <translation>别点</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>londontowers</name>
    <message>
        <source>Sleepy Squirrels</source>
        <translation>瞌睡松鼠</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Zuvuzizov</source>
        <translation>Zuvuzizov</translation>
    </message>
    <message>
        <source>Select participant or add new</source>
        <translation>选择参与者或添加新参与者</translation>
    </message>
    <message>
        <source>Process Data</source>
        <translation>处理数据</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Select game to start</source>
        <translation>选择要开始的游戏</translation>
    </message>
    <message>
        <source>Select participant to edit</source>
        <translation>选择要编辑的参与者</translation>
    </message>
</context>
<context>
    <name>monkeytowers</name>
    <message>
        <source>Monkey Towers</source>
        <translation>猴子塔</translation>
    </message>
</context>
<context>
    <name>process</name>
    <message>
        <source>Process Data</source>
        <translation>处理数据</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>&lt;b&gt;1.&lt;/b&gt;  Select Data Folder</source>
        <translation>&lt;b&gt;1.&lt;/b&gt;  选择数据文件夹</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>&lt;b&gt;2.&lt;/b&gt;  Select Output Folder</source>
        <translation>&lt;b&gt;2.&lt;/b&gt;  选择输出文件夹</translation>
    </message>
    <message>
        <source>&lt;b&gt;3.&lt;/b&gt;  Select Files to Process</source>
        <translation>&lt;b&gt;3.&lt;/b&gt;  选择要处理的文件</translation>
    </message>
    <message>
        <source>Show Games</source>
        <translation>显示游戏</translation>
    </message>
    <message>
        <source>Log files in data folder</source>
        <translation>数据文件夹中的文件</translation>
    </message>
    <message>
        <source>Add all files</source>
        <translation>添加全部文件</translation>
    </message>
    <message>
        <source>Remove all files</source>
        <translation>移除全部文件</translation>
    </message>
    <message>
        <source>Files to process</source>
        <translation>待处理文件</translation>
    </message>
    <message>
        <source>Write participant reports</source>
        <translation>生成参与者报告</translation>
    </message>
    <message>
        <source>Write per-trial tables</source>
        <translation>生成逐试次表格</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>处理</translation>
    </message>
    <message>
        <source>&lt;b&gt;Processing Results&lt;/b&gt;</source>
        <translation>&lt;b&gt;处理结果&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Files that gave summary rows: %1</source>
        <translation>生成汇总行的文件：%1</translation>
    </message>
    <message>
        <source>Files that failed: %1</source>
        <translation>失败的文件：%1</translation>
    </message>
    <message>
        <source>Files listed again under another name, processed once: %1</source>
        <translation>以其他名称重复列出、只处理一次的文件：%1</translation>
    </message>
    <message>
        <source>No summary file was written. Output folder:</source>
        <translation>未写入汇总文件。输出文件夹：</translation>
    </message>
    <message>
        <source>Summary files, reports and tables in the folder:</source>
        <translation>汇总文件、报告和表格所在文件夹：</translation>
    </message>
    <message>
        <source>Summary files in the folder:</source>
        <translation>汇总文件所在文件夹：</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;b&gt;Processing&lt;/b&gt;&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;b&gt;正在处理&lt;/b&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>%1 percent complete</source>
        <translation>已完成 %1%</translation>
    </message>
    <message>
        <source>Log files in data folder (searching...)</source>
        <translation>数据文件夹中的文件（正在搜索...）</translation>
    </message>
    <message>
        <source>Processing is still running. Stop it and close the window?
A stopped run writes no summary files, tables or reports.</source>
        <translation>仍在处理中。要停止处理并关闭窗口吗？
已停止的处理不会写入任何汇总文件、表格或报告。</translation>
    </message>
    <message>
        <source>Stop and Close</source>
        <translation>停止并关闭</translation>
    </message>
    <message>
        <source>Keep Processing</source>
        <translation>继续处理</translation>
    </message>
    <message numerus="yes">
        <source>%n file not listed: its name is not valid UTF-8 text. Rename it to process it:
%1</source>
        <translation>
            <numerusform>%n 个文件未列出：其名称不是有效的 UTF-8 文本。请重命名后再处理：
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files not listed: their names are not valid UTF-8 text. Rename them to process them:
%1</source>
        <translation>
            <numerusform>%n 个文件未列出：其名称不是有效的 UTF-8 文本。请重命名后再处理：
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Please choose a folder</source>
        <translation>请选择文件夹</translation>
    </message>
</context>
<context>
    <name>stroop</name>
    <message>
        <source>Include Baseline Condition</source>
        <translation>包含基线条件</translation>
    </message>
    <message>
        <source>Get Ready!</source>
        <translation>准备好！</translation>
    </message>
    <message>
        <source>Say &lt;b&gt;BOY&lt;/b&gt;&lt;br/&gt;when you see</source>
        <translation>看到这个&lt;br/&gt;就说&lt;b&gt;男孩&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Say &lt;b&gt;GIRL&lt;/b&gt;&lt;br/&gt;when you see</source>
        <translation>看到这个&lt;br/&gt;就说&lt;b&gt;女孩&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Researcher: press &lt;b&gt;%1&lt;/b&gt; when the child says &quot;boy&quot; and &lt;b&gt;%2&lt;/b&gt; when the child says &quot;girl&quot;.</source>
        <translation>研究人员：孩子说“男孩”时按 &lt;b&gt;%1&lt;/b&gt;，说“女孩”时按 &lt;b&gt;%2&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Boys and Girls</source>
        <translation>男孩和女孩</translation>
    </message>
    <message>
        <source>Girl!</source>
        <translation>女孩！</translation>
    </message>
    <message>
        <source>Boy!</source>
        <translation>男孩！</translation>
    </message>
    <message>
        <source>Say the opposite!</source>
        <translation>说相反的！</translation>
    </message>
</context>
</TS>
