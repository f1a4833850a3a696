.pragma library
.import "../../js/QmlLog.js" as QmlLog

// The dialog of the DialogOnDemand holder that `holders` names `name`, made if need be; null, and
// an error naming `owner`, for a name no holder has.
function make(holders, name, owner) {
    var holder = holders[name]
    if (!holder) {
        console.error(QmlLog.category, owner + ": no window", name)
        return null
    }
    return holder.make()
}
