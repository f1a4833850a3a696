FakeToolWindow {
    kind: "canopen"
}
