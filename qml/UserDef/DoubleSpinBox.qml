// Kept as a described component: nothing in the app creates it.
import "../components/basic/hand"

// Real-valued spin box of the workspace; the hand-style spin box already counts in steps of
// 10^-decimals, with the same properties and signals.
HandSpinBox {
}
