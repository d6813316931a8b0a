// The scripted runner: the whole program on the headless backend.
int main() { return 2; }
