// Helpers of the action windows' tests.

// Every prompt shown over `root` goes; the next check sees only what comes after.
function clearPrompts(testCase, root) {
    var p
    while ((p = testCase.findChild(root, "dialogPrompt")) !== null) {
        p.objectName = "gone"
        p.destroy()
    }
    testCase.wait(0)
}

// "text|level" of the prompt over `root`, "" for none.
function promptText(testCase, root) {
    var p = testCase.findChild(root, "dialogPrompt")
    return p === null ? "" : p.text + "|" + p.level
}

// Action files in the store's folder, each action a one-line command.
function writeFile(testCase, name, actions) {
    var body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n"
    for (var i = 0; i < actions.length; ++i)
        body += "<action name=\"" + actions[i] + "\"><command>SET RUNMODE: OBJECT=\"Joint2\", RUNMODE=STOP;</command></action>\n"
    testCase.verify(ActionFiles.write(name, body + "</root>\n"), name)
}

function removeAllFiles() {
    var files = CompositeSys.readAllFileNames()
    for (var i = 0; i < files.length; ++i)
        ActionFiles.remove(files[i])
}

// The names (or keys) of a list model's rows.
function rowNames(model) {
    var out = []
    for (var i = 0; i < model.count; ++i)
        out.push(model.get(i).name !== undefined ? model.get(i).name : model.get(i).key)
    return out
}

function menuItem(menu, name) {
    for (var i = 0; i < menu.count; ++i) {
        if (menu.itemAt(i).objectName === name)
            return menu.itemAt(i)
    }
    return null
}

// Shows `win` and waits for its file list to reload (a window reports itself shown a moment
// after show() returns): a stale row is put in first and must go.
function showAndReload(testCase, win, show) {
    win.fileModel.append({ key: "stale row" })
    show()
    testCase.tryVerify(function () { return rowNames(win.fileModel).indexOf("stale row") < 0 }, 3000, "lists reloaded")
}
